// TImage: a picture that reports clicks.
#include "platform/vcl/image.h"

#include <QMouseEvent>

// Turns a left button release inside the label into a Click signal, after the label's own
// handling.
TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
