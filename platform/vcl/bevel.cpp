// TBevel: a lowered line along the top edge.
#include "platform/vcl/bevel.h"

#include <QMouseEvent>

namespace {
// The shadow row and the highlight row beneath it.
constexpr int kLineRows = 2;
} // namespace

TBevel::TBevel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

void TBevel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // QFrame ends the highlight a pixel short of the shadow; one pixel more to the right,
    // cut off by the edge, brings both to the last column.
    setFrameRect(QRect(0, 0, width() + 1, kLineRows));
}

void TBevel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TBevel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
