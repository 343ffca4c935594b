// TPanel: a framed area that reports clicks.
#include "platform/vcl/panel.h"

#include <QMouseEvent>

// Accepts the press so that Qt sends the release here too, even from outside; the rectangle test
// then drops that one.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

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
