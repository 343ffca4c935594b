// The chart's mouse gestures: rectangle zoom and its undo, scrolling, wheel zoom.
#include "platform/tee/chart.h"

#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A press and release closer than this is a click, not a rectangle.
constexpr int kDragPixels = 3;

// One wheel notch narrows the view to this share of its size.
constexpr double kWheelStep = 0.85;

} // namespace

void TChart::MoveAxesTo(const AxisView& x, const AxisView& y)
{
    zoomAnimation_.stop();
    animationFromX_ = XView();
    animationFromY_ = YView();
    animationToX_ = x;
    animationToY_ = y;
    if (animatedZoom_ && isVisible())
        zoomAnimation_.start();
    else
        ShowAxesAt(1.0);
}

void TChart::ShowAxesAt(double progress)
{
    // The last step lands exactly on the target, whatever the easing left over.
    SetView(xAxis, ViewBetween(animationFromX_, animationToX_, progress));
    SetView(yAxis, ViewBetween(animationFromY_, animationToY_, progress));
    replot(rpQueuedReplot);
}

void TChart::UndoZoom()
{
    zoomed_ = false;
    zoomAnimation_.stop();
    const auto [x, y] = DataViews();
    MoveAxesTo(x, y);
}

void TChart::ZoomToPixels(QPoint from, QPoint to)
{
    const QRectF chosen = QRectF(QPointF(from), QPointF(to)).normalized().intersected(QRectF(axisRect()->rect()));
    if (chosen.width() < 2 || chosen.height() < 2)
        return;
    zoomed_ = true;
    // Below the floor the view stays at the floor, about the rectangle's centre.
    MoveAxesTo(FittedView(xAxis->pixelToCoord(chosen.left()), xAxis->pixelToCoord(chosen.right()), xExponent_),
               FittedView(yAxis->pixelToCoord(chosen.bottom()), yAxis->pixelToCoord(chosen.top()), yExponent_));
}

void TChart::Scroll(QPoint to)
{
    const QRect area = axisRect()->rect();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const QPoint moved = to - dragOrigin_;
    if (moved.isNull() && !zoomed_)
        return;
    zoomed_ = true;
    // The data follow the pointer: dragging right brings smaller X into view.
    const double dx = -moved.x() * (scrollStartX_.upper - scrollStartX_.lower) / area.width();
    const double dy = moved.y() * (scrollStartY_.upper - scrollStartY_.lower) / area.height();
    SetView(xAxis, ScrolledView(scrollStartX_, dx));
    SetView(yAxis, ScrolledView(scrollStartY_, dy));
    replot(rpQueuedReplot);
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    if (dragButton_ != Qt::NoButton || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        event->ignore();
        return;
    }
    dragButton_ = event->button();
    dragOrigin_ = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->setGeometry(QRect(dragOrigin_, QSize()));
        rubberBand_->show();
    } else {
        zoomAnimation_.stop();
        scrollStartX_ = XView();
        scrollStartY_ = YView();
    }
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (dragButton_ == Qt::LeftButton)
        rubberBand_->setGeometry(QRect(dragOrigin_, at).normalized());
    else if (dragButton_ == Qt::RightButton)
        Scroll(at);
    PointerAt(event->position(), true);
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != dragButton_) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - dragOrigin_;
    if (dragButton_ == Qt::LeftButton) {
        rubberBand_->hide();
        if (std::abs(moved.x()) >= kDragPixels || std::abs(moved.y()) >= kDragPixels) {
            if (moved.x() > 0 && moved.y() > 0)
                ZoomToPixels(dragOrigin_, at);
            else
                UndoZoom();
        }
    } else {
        Scroll(at);
    }
    dragButton_ = Qt::NoButton;
    event->accept();
}

void TChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    UndoZoom();
    event->accept();
}

void TChart::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    zoomAnimation_.stop();
    zoomed_ = true;
    const double factor = std::pow(kWheelStep, notches);
    const QPointF at = event->position();
    // About the pointer, in the axes' own units. Zooming in stops at the
    // floor with the pointer where it was; zooming out stops at the double range.
    for (QCPAxis* axis : {xAxis, yAxis}) {
        const AxisView view = View(axis);
        const double centre = axis->pixelToCoord(axis == xAxis ? at.x() : at.y());
        const double span = view.upper - view.lower;
        double scale = factor;
        if (scale < 1)
            scale = std::max(scale, std::min(1.0, FloorSpan(view) / span));
        SetView(axis, FittedView((view.lower - centre) * scale + centre, (view.upper - centre) * scale + centre,
                                 view.exponent));
    }
    pointer_ = at;
    pointerOver_ = true;
    replot(rpQueuedReplot);
    event->accept();
}

void TChart::leaveEvent(QEvent* event)
{
    PointerAt(QPointF(-1, -1), false);
    QCustomPlot::leaveEvent(event);
}
