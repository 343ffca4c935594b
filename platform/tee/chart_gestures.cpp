// The chart's gestures: rectangle zoom and its undo, scrolling, wheel zoom, the view keys, and stepping back.
#include "platform/tee/chart.h"

#include <QAction>
#include <QContextMenuEvent>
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

} // namespace

// The one table of the view keys, which both the keys and the menu run: the menu's text
// (none for a key the menu leaves out), the key, and the move.
struct TChart::ViewKey {
    QString text;
    Qt::Key key;
    void (*run)(TChart&);
};

const std::vector<TChart::ViewKey>& TChart::ViewKeys()
{
    static const std::vector<ViewKey> keys = {
        {QStringLiteral("Powiększ"), Qt::Key_Plus, [](TChart& chart) { chart.ZoomAboutCentre(kKeyZoom); }},
        {QStringLiteral("Pomniejsz"), Qt::Key_Minus, [](TChart& chart) { chart.ZoomAboutCentre(1 / kKeyZoom); }},
        {QStringLiteral("Poprzedni widok"), Qt::Key_Backspace, [](TChart& chart) { chart.StepBack(); }},
        {QStringLiteral("Cały wykres"), Qt::Key_Home, [](TChart& chart) { chart.UndoZoom(); }},
        {QString(), Qt::Key_Left, [](TChart& chart) { chart.ScrollByShare(-kKeyScroll, 0); }},
        {QString(), Qt::Key_Right, [](TChart& chart) { chart.ScrollByShare(kKeyScroll, 0); }},
        {QString(), Qt::Key_Up, [](TChart& chart) { chart.ScrollByShare(0, kKeyScroll); }},
        {QString(), Qt::Key_Down, [](TChart& chart) { chart.ScrollByShare(0, -kKeyScroll); }},
    };
    return keys;
}

void TChart::CreateViewActions()
{
    for (const ViewKey& entry : ViewKeys()) {
        if (entry.text.isEmpty())
            continue;
        auto* action = new QAction(entry.text, this);
        action->setShortcut(QKeySequence(entry.key));
        // Shown in a menu; the key itself is taken by keyPressEvent, from the same table.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, run = entry.run] { run(*this); });
        viewActions_.append(action);
    }
}

std::pair<AxisView, AxisView> TChart::CurrentTarget() const
{
    if (zoomAnimation_.state() == QAbstractAnimation::Running)
        return {animationToX_, animationToY_};
    return {XView(), YView()};
}

void TChart::Remember(ViewChange change)
{
    const auto [x, y] = CurrentTarget();
    history_.Remember(change, RememberedView{x, y, zoomed_});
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
    SetViews(ViewBetween(animationFromX_, animationToX_, progress),
             ViewBetween(animationFromY_, animationToY_, progress));
    replot(rpQueuedReplot);
}

void TChart::UndoZoom()
{
    zoomed_ = false;
    history_.Clear();
    zoomAnimation_.stop();
    const auto [x, y] = DataViews();
    MoveAxesTo(x, y);
}

void TChart::StepBack()
{
    const std::optional<RememberedView> back = history_.StepBack();
    if (!back) {
        UndoZoom();
        return;
    }
    zoomed_ = back->zoomed;
    MoveAxesTo(back->x, back->y);
}

void TChart::ZoomAboutCentre(double factor)
{
    const auto [x, y] = CurrentTarget();
    Remember(ViewChange::Key);
    zoomed_ = true;
    MoveAxesTo(Scaled(x, (x.lower + x.upper) / 2, factor), Scaled(y, (y.lower + y.upper) / 2, factor));
}

void TChart::ScrollByShare(double dx, double dy)
{
    const auto [x, y] = CurrentTarget();
    Remember(ViewChange::Key);
    zoomed_ = true;
    MoveAxesTo(ScrolledView(x, dx * (x.upper - x.lower)), ScrolledView(y, dy * (y.upper - y.lower)));
}

void TChart::BringIntoView(double x, double y)
{
    const auto [xView, yView] = CurrentTarget();
    // How far, in axis units, the view must move for the value to lie inside it, with a
    // twentieth of the view to spare.
    auto shift = [](const AxisView& view, double value) {
        const double at = view.ToAxis(value);
        const double margin = (view.upper - view.lower) / 20;
        if (at < view.lower)
            return at - margin - view.lower;
        if (at > view.upper)
            return at + margin - view.upper;
        return 0.0;
    };
    const double dx = std::isfinite(x) ? shift(xView, x) : 0;
    const double dy = std::isfinite(y) ? shift(yView, y) : 0;
    if (dx == 0 && dy == 0)
        return;
    Remember(ViewChange::Key);
    zoomed_ = true;
    MoveAxesTo(ScrolledView(xView, dx), ScrolledView(yView, dy));
}

void TChart::keyPressEvent(QKeyEvent* event)
{
    for (const ViewKey& entry : ViewKeys())
        if (event->key() == entry.key) {
            entry.run(*this);
            event->accept();
            return;
        }
    QCustomPlot::keyPressEvent(event);
}

void TChart::ZoomToPixels(QPoint from, QPoint to)
{
    const QRectF chosen = QRectF(QPointF(from), QPointF(to)).normalized().intersected(QRectF(axisRect()->rect()));
    if (chosen.width() < 2 || chosen.height() < 2)
        return;
    Remember(ViewChange::Rectangle);
    zoomed_ = true;
    // Below the floor the view stays at the floor, about the rectangle's centre.
    MoveAxesTo(FittedView(xAxis->pixelToCoord(chosen.left()), xAxis->pixelToCoord(chosen.right()), xScale_.Exponent()),
               FittedView(yAxis->pixelToCoord(chosen.bottom()), yAxis->pixelToCoord(chosen.top()), yScale_.Exponent()));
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
        Remember(ViewChange::Scroll);
    zoomed_ = true;
    // The data follow the pointer: dragging right brings smaller X into view.
    const double dx = -moved.x() * (scrollStartX_.upper - scrollStartX_.lower) / area.width();
    const double dy = moved.y() * (scrollStartY_.upper - scrollStartY_.lower) / area.height();
    SetViews(ScrolledView(scrollStartX_, dx), ScrolledView(scrollStartY_, dy));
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
        history_.EndRun(); // each drag is a step of its own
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
    PointerAt(event->position());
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
        emit ContextMenuRequested(mapToGlobal(at));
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
    const QPoint at = pointer_ && area.contains(pointer_->toPoint()) ? pointer_->toPoint() : area.topLeft();
    emit ContextMenuRequested(mapToGlobal(at));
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
    Remember(ViewChange::Wheel);
    zoomAnimation_.stop();
    zoomed_ = true;
    const double factor = std::pow(kWheelStep, notches);
    const QPointF at = event->position();
    // About the pointer, in the axes' own units; zooming out stops at the double range.
    for (AxisScale* scale : {&xScale_, &yScale_})
        scale->SetView(Scaled(scale->View(), scale->Axis().pixelToCoord(scale == &xScale_ ? at.x() : at.y()), factor));
    pointer_ = at;
    replot(rpQueuedReplot);
    event->accept();
}

void TChart::leaveEvent(QEvent* event)
{
    PointerAt(std::nullopt);
    QCustomPlot::leaveEvent(event);
}
