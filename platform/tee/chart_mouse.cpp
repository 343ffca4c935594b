// The chart's gestures: rectangle zoom and its undo, scrolling, wheel zoom, the keys, and stepping back.
#include "platform/tee/chart.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A press and release closer than this is a click, not a rectangle.
constexpr int kDragPixels = 3;

// One wheel notch narrows the view to this share of its size.
constexpr double kWheelStep = 0.85;

// One press of + narrows the view to this share of its size, - widens it as much.
constexpr double kKeyZoom = 0.5;

// An arrow key moves the view by this share of its size.
constexpr double kKeyScroll = 0.1;

// So many earlier views are kept for stepping back.
constexpr std::size_t kHistory = 100;

} // namespace

std::pair<AxisView, AxisView> TChart::CurrentTarget() const
{
    if (zoomAnimation_.state() == QAbstractAnimation::Running)
        return {animationToX_, animationToY_};
    return {XView(), YView()};
}

void TChart::Remember(Change change)
{
    // A run of wheel notches or of scroll moves is one step back; each rectangle and key is one.
    const bool run = change == lastChange_ && (change == Change::Wheel || change == Change::Scroll);
    lastChange_ = change;
    if (run)
        return;
    const auto [x, y] = CurrentTarget();
    history_.push_back(Remembered{x, y, zoomed_});
    if (history_.size() > kHistory)
        history_.erase(history_.begin());
}

AxisView TChart::Scaled(const AxisView& view, double centre, double factor)
{
    // Zooming in stops at the floor with the centre where it was.
    const double span = view.upper - view.lower;
    if (factor < 1)
        factor = std::max(factor, std::min(1.0, FloorSpan(view) / span));
    return FittedView((view.lower - centre) * factor + centre, (view.upper - centre) * factor + centre, view.exponent);
}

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
    history_.clear();
    lastChange_ = Change::None;
    zoomAnimation_.stop();
    const auto [x, y] = DataViews();
    MoveAxesTo(x, y);
}

void TChart::StepBack()
{
    if (history_.empty()) {
        UndoZoom();
        return;
    }
    const Remembered back = history_.back();
    history_.pop_back();
    lastChange_ = Change::None;
    zoomed_ = back.zoomed;
    MoveAxesTo(back.x, back.y);
}

bool TChart::ViewKey(int key)
{
    // Named copies rather than a structured binding: clang 14 lets no lambda capture one.
    const std::pair<AxisView, AxisView> target = CurrentTarget();
    const AxisView x = target.first;
    const AxisView y = target.second;
    const double xCentre = (x.lower + x.upper) / 2;
    const double yCentre = (y.lower + y.upper) / 2;
    auto zoom = [&](double factor) {
        Remember(Change::Key);
        zoomed_ = true;
        MoveAxesTo(Scaled(x, xCentre, factor), Scaled(y, yCentre, factor));
    };
    auto scroll = [&](double dx, double dy) {
        Remember(Change::Key);
        zoomed_ = true;
        MoveAxesTo(ScrolledView(x, dx * (x.upper - x.lower)), ScrolledView(y, dy * (y.upper - y.lower)));
    };
    switch (key) {
    case Qt::Key_Plus: zoom(kKeyZoom); break;
    case Qt::Key_Minus: zoom(1 / kKeyZoom); break;
    case Qt::Key_Left: scroll(-kKeyScroll, 0); break;
    case Qt::Key_Right: scroll(kKeyScroll, 0); break;
    case Qt::Key_Up: scroll(0, kKeyScroll); break;
    case Qt::Key_Down: scroll(0, -kKeyScroll); break;
    case Qt::Key_Backspace: StepBack(); break;
    case Qt::Key_Home: UndoZoom(); break;
    default: return false;
    }
    return true;
}

void TChart::keyPressEvent(QKeyEvent* event)
{
    if (ViewKey(event->key()))
        event->accept();
    else
        QCustomPlot::keyPressEvent(event);
}

void TChart::ZoomToPixels(QPoint from, QPoint to)
{
    const QRectF chosen = QRectF(QPointF(from), QPointF(to)).normalized().intersected(QRectF(axisRect()->rect()));
    if (chosen.width() < 2 || chosen.height() < 2)
        return;
    Remember(Change::Rectangle);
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
    if (!moved.isNull())
        Remember(Change::Scroll);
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
        lastChange_ = Change::None; // each drag is a step of its own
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
    } else if (std::abs(moved.x()) < kDragPixels && std::abs(moved.y()) < kDragPixels) {
        // A right click rather than a drag: the menu, and the view stays as it was.
        dragButton_ = Qt::NoButton;
        ContextMenu()->popup(mapToGlobal(at));
        event->accept();
        return;
    } else {
        Scroll(at);
    }
    dragButton_ = Qt::NoButton;
    event->accept();
}

void TChart::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key, or Shift+F10: the menu at the pointer's place in the plot area, or its corner.
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept(); // the right button's release opens it
        return;
    }
    const QRect area = axisRect()->rect();
    const QPoint at = area.contains(pointer_.toPoint()) ? pointer_.toPoint() : area.topLeft();
    ContextMenu()->popup(mapToGlobal(at));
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
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    if (notches == 0) {
        event->ignore();
        return;
    }
    Remember(Change::Wheel);
    zoomAnimation_.stop();
    zoomed_ = true;
    const double factor = std::pow(kWheelStep, notches);
    const QPointF at = event->position();
    // About the pointer, in the axes' own units; zooming out stops at the double range.
    for (QCPAxis* axis : {xAxis, yAxis})
        SetView(axis, Scaled(View(axis), axis->pixelToCoord(axis == xAxis ? at.x() : at.y()), factor));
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
