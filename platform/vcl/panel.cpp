// TPanel: an area framed by an outer and an inner bevel, that reports clicks.
#include "platform/vcl/panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Draws one bevel on the edge of frame; the panel's colour inside stays as it is.
void DrawBevel(QPainter& painter, const QRect& frame, const QPalette& palette, const QString& bevel)
{
    if (bevel == QLatin1String("bvRaised"))
        qDrawShadePanel(&painter, frame, palette, false, 1);
    else if (bevel == QLatin1String("bvLowered"))
        qDrawShadePanel(&painter, frame, palette, true, 1);
}

bool HasBevel(const QString& bevel)
{
    return bevel == QLatin1String("bvRaised") || bevel == QLatin1String("bvLowered");
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
}

void TPanel::setBevelOuter(const QString& bevel)
{
    bevelOuter_ = bevel;
    update();
}

void TPanel::setBevelInner(const QString& bevel)
{
    bevelInner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect frame = rect();
    DrawBevel(painter, frame, palette(), bevelOuter_);
    if (HasBevel(bevelOuter_))
        frame.adjust(1, 1, -1, -1);
    DrawBevel(painter, frame, palette(), bevelInner_);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
