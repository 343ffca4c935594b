// The chart's mouse gestures: rectangle zoom and its undo, scrolling, wheel zoom.
#include "platform/tee/chart.h"

#include <QRubberBand>

#include <cmath>
#include <cstdlib>

namespace {

// A press and release closer than this is a click, not a rectangle.
constexpr int kDragPixels = 3;

// One wheel notch narrows the view to this share of its size.
constexpr double kWheelStep = 0.85;

QCPRange Between(const QCPRange& from, const QCPRange& to, double progress)
{
    return QCPRange(from.lower + (to.lower - from.lower) * progress,
                    from.upper + (to.upper - from.upper) * progress);
}

} // namespace

void TChart::MoveAxesTo(const QCPRange& x, const QCPRange& y)
{
    zoomAnimation_.stop();
    animationFromX_ = xAxis->range();
    animationFromY_ = yAxis->range();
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
    const bool last = progress >= 1.0;
    xAxis->setRange(last ? animationToX_ : Between(animationFromX_, animationToX_, progress));
    yAxis->setRange(last ? animationToY_ : Between(animationFromY_, animationToY_, progress));
    replot(rpQueuedReplot);
}

void TChart::UndoZoom()
{
    zoomed_ = false;
    zoomAnimation_.stop();
    const QCPRange x = xAxis->range();
    const QCPRange y = yAxis->range();
    rescaleAxes();
    const QCPRange toX = xAxis->range();
    const QCPRange toY = yAxis->range();
    xAxis->setRange(x);
    yAxis->setRange(y);
    MoveAxesTo(toX, toY);
}

void TChart::ZoomToPixels(QPoint from, QPoint to)
{
    const QRectF chosen = QRectF(QPointF(from), QPointF(to)).normalized().intersected(QRectF(axisRect()->rect()));
    if (chosen.width() < 2 || chosen.height() < 2)
        return;
    zoomed_ = true;
    const QCPRange x(xAxis->pixelToCoord(chosen.left()), xAxis->pixelToCoord(chosen.right()));
    const QCPRange y(yAxis->pixelToCoord(chosen.bottom()), yAxis->pixelToCoord(chosen.top()));
    MoveAxesTo(x, y);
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
    const double dx = -moved.x() * scrollStartX_.size() / area.width();
    const double dy = moved.y() * scrollStartY_.size() / area.height();
    xAxis->setRange(scrollStartX_.lower + dx, scrollStartX_.upper + dx);
    yAxis->setRange(scrollStartY_.lower + dy, scrollStartY_.upper + dy);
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
        scrollStartX_ = xAxis->range();
        scrollStartY_ = yAxis->range();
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
    UpdateReadout(event->position());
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
    xAxis->scaleRange(factor, xAxis->pixelToCoord(at.x()));
    yAxis->scaleRange(factor, yAxis->pixelToCoord(at.y()));
    replot(rpQueuedReplot);
    UpdateReadout(at);
    event->accept();
}

void TChart::leaveEvent(QEvent* event)
{
    UpdateReadout(QPointF(-1, -1));
    QCustomPlot::leaveEvent(event);
}
