// The chart: a flat QCustomPlot holding line series, with the zoom and scroll gestures of a plotter.
#pragma once

#include "platform/tee/axis_scale.h"
#include "platform/tee/axis_view.h"
#include "platform/tee/line_series.h"
#include "platform/tee/view_history.h"

#include <qcustomplot.h>

#include <QList>
#include <QMargins>
#include <QVariantAnimation>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QRubberBand;

// Set up as the chart window needs it, all by the constructor: flat, no title,
// no legend, margins of 1 % around the plot area, the plot area unfilled over
// the button-face background, both axes following the data, animated zoom.
// Only the margins and the zoom animation have setters.
//
// Every finite double can be shown: the axes hold their ranges in units of a
// power of two (AxisScale, AxisView), a flat line gets room about it, and views
// stay inside the double range and no narrower than its resolution (kFloorUlps).
// Under a palette whose button face would not let the blue line or the
// labels be read (a dark one), the chart keeps a light face of its own.
//
// Mouse: drag with the left button towards the lower right to zoom into the
// rectangle; drag it any other way, or double-click, to undo the zoom; drag
// with the right button to scroll; the wheel zooms about the pointer.
// Keys: + and - zoom about the centre, the arrows scroll by a tenth of the
// view, Backspace returns to the view before the last zoom or scroll, Home
// shows every point. Key moves are animated like the rectangle zoom.
//
// The chart knows nothing of the tools drawn on it: it says what happens to it
// (the signals below) and offers a layer for what follows the pointer.
class TChart : public QCustomPlot, private SeriesOwner {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // A new line series at the end of the series list, owned by the chart.
    TLineSeries* AddSeries();
    // Entry index of the series list (0 is the first); std::out_of_range beyond it.
    TLineSeries* Series(int index) const;
    int SeriesCount() const;

    // Space between the chart's edges and the plot area with its axes and
    // labels, in per cent of the chart's width (left, right) and height (top,
    // bottom). 1 each unless set.
    void SetMargins(int left, int top, int right, int bottom);
    QMargins Margins() const { return marginPercent_; }

    // True unless set: zooming moves the axes there in a short animation.
    void SetAnimatedZoom(bool animated);
    bool AnimatedZoom() const { return animatedZoom_; }

    // True once the user has zoomed or scrolled: the axes then stay put when
    // the data change. Clearing a series or undoing the zoom returns the axes
    // to following the data.
    bool Zoomed() const { return zoomed_; }
    // Back to every point of the data, forgetting the earlier views.
    void UndoZoom();
    // Back to the view before the last zoom or scroll; every point once there is none.
    void StepBack();

    // The axes with their units: what the axes show, in true values (TrueLower,
    // TrueUpper) and as the axes hold them. The chart sets its views through these
    // and nothing else; others read them.
    const AxisScale& XScale() const { return xScale_; }
    const AxisScale& YScale() const { return yScale_; }
    AxisView XView() const { return xScale_.View(); }
    AxisView YView() const { return yScale_.View(); }

    // The view commands as the keys run them, in the order a menu lists them: each
    // action's text and key come from the one table of view keys (the arrows have
    // no menu item).
    QList<QAction*> ViewActions() const { return viewActions_; }

    // Where the pointer rests over the chart; nothing once it has left.
    std::optional<QPointF> Pointer() const { return pointer_; }
    // The same while it is inside a plot area that has room (both sides above zero).
    std::optional<QPointF> PointerInPlotArea() const;

    // Brings a point (true values) into view: where it lies outside the view, the view
    // moves (its size kept) just so far that it shows it, as a key's move would, to be
    // stepped back from.
    void BringIntoView(double x, double y);

    // Room, in pixels, that the views following the data leave between the outermost
    // points and the plot area's edges (for what a tool draws on them); 0 unless set.
    void SetDataPadding(int pixels);

    // A tool's addition to what a screen reader is told of the chart (the accessible
    // description: the points and the ranges shown); empty for none. The additions
    // follow in the order the tools first made one.
    void SetDescriptionDetail(const QObject* tool, const QString& detail);

    // The colours the chart draws its axes and labels in, and its face.
    QColor TextColour() const { return textColour_; }
    QColor FaceColour() const { return faceColour_; }

    // The layer of the items that follow the pointer, buffered of its own so that
    // moving the pointer redraws them and not the line. An item there that changes
    // on PointerMoved says so (OverlayChanged), and the layer is redrawn once.
    static const QString kPointerLayer;
    void OverlayChanged() { overlayChanged_ = true; }

signals:
    // The pointer moved over the chart, or left it.
    void PointerMoved();
    // The views and the layout are settled for the next drawing (the view moved, the
    // size or the data changed): items in axis units go where they now belong.
    void LayoutDone();
    // The colours changed with the palette (TextColour, FaceColour).
    void PaletteChanged();
    // A right click without a drag, the menu key or Shift+F10 asked for the context
    // menu at this place on the screen.
    void ContextMenuRequested(QPoint globalPosition);

protected:
    void updateLayout() override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // From a series: its points changed (once until the next repaint) or were cleared.
    void SeriesChanged() override;
    void SeriesCleared() override;

    void ApplyPalette();
    // QCustomPlot's layout, again until the ticks chosen fit the plot area they were chosen for.
    void LayOutAxes();
    // The views that show every point of every series; the current ones where there are none.
    std::pair<AxisView, AxisView> DataViews() const;
    void SetViews(const AxisView& x, const AxisView& y);
    void ZoomToPixels(QPoint from, QPoint to);
    // What the user moves from: where a running animation is heading, else the view shown.
    std::pair<AxisView, AxisView> CurrentTarget() const;
    // Remembers the view shown for StepBack, once for a run of changes of one kind.
    void Remember(ViewChange change);
    // The axis's view scaled about a centre (axis units), stopping at the floor when narrowing.
    static AxisView Scaled(const AxisView& view, double centre, double factor);
    void MoveAxesTo(const AxisView& x, const AxisView& y);
    void ShowAxesAt(double progress);
    void Scroll(QPoint to);
    // The view keys' moves; ViewKeys is the table of the keys and their moves.
    void ZoomAboutCentre(double factor);
    void ScrollByShare(double dx, double dy);
    struct ViewKey;
    static const std::vector<ViewKey>& ViewKeys();
    void CreateViewActions();
    // What a screen reader says of the chart: how many points, and the ranges shown.
    void RefreshDescription();
    // The pointer moved (or left): the tools follow, and their layer is redrawn if they changed it.
    void PointerAt(std::optional<QPointF> position);

    std::vector<std::unique_ptr<TLineSeries>> series_;
    AxisScale xScale_;
    AxisScale yScale_;
    QMargins marginPercent_{1, 1, 1, 1}; // per cent of the chart's size, as SetMargins documents
    bool animatedZoom_ = true;
    bool zoomed_ = false;
    bool dataChanged_ = false;
    ViewHistory history_;
    QList<QAction*> viewActions_;

    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragOrigin_;
    AxisView scrollStartX_;
    AxisView scrollStartY_;
    QRubberBand* rubberBand_;
    std::optional<QPointF> pointer_;
    bool overlayChanged_ = false;
    QColor textColour_;
    QColor faceColour_;
    std::vector<std::pair<const QObject*, QString>> descriptionDetails_;
    int dataPadding_ = 0;
    QSize paddedFor_; // the plot area the padded views were made for

    AxisView animationFromX_;
    AxisView animationFromY_;
    AxisView animationToX_;
    AxisView animationToY_;
    QVariantAnimation zoomAnimation_;
};
