// TBevel: a lowered line along the top edge.
#include "platform/vcl/bevel.h"

#include <QMouseEvent>
#include <QPainter>

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
}

void TBevel::paintEvent(QPaintEvent*)
{
    // Lowered: the shadow above, the highlight just below it, as if cut into the surface.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

void TBevel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TBevel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
