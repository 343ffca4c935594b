// The chart: a flat QCustomPlot holding line series, with the zoom and scroll gestures of a plotter.
#pragma once

#include "platform/tee/axis_view.h"
#include "platform/tee/line_series.h"

#include <qcustomplot.h>

#include <QMargins>
#include <QVariantAnimation>

#include <memory>
#include <utility>
#include <vector>

class QRubberBand;

// Set up as the chart window needs it, all by the constructor: flat, no title,
// no legend, margins of 1 % around the plot area, the plot area unfilled over
// the button-face background, both axes following the data, animated zoom.
// Only the margins and the zoom animation have setters.
//
// Every finite double can be shown: the axes hold their ranges in units of a
// power of two (AxisView), a flat line gets room about it, and views stay
// inside the double range and no narrower than its resolution (kFloorUlps).
// Under a palette whose button face would not let the blue line or the
// labels be read (a dark one), the chart keeps a light face of its own.
//
// Mouse: drag with the left button towards the lower right to zoom into the
// rectangle; drag it any other way, or double-click, to undo the zoom; drag
// with the right button to scroll; the wheel zooms about the pointer.
// Keys: + and - zoom about the centre, the arrows scroll by a tenth of the
// view, Backspace returns to the view before the last zoom or scroll, Home
// shows every point. Key moves are animated like the rectangle zoom.
class TChart : public QCustomPlot {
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

    // What the axes show, in true values (TrueLower, TrueUpper) and as the
    // axes hold it; the axes' ranges are these in units of 2^exponent.
    AxisView XView() const { return View(xAxis); }
    AxisView YView() const { return View(yAxis); }

    // The pointer's coordinates as shown in the plot area's corner,
    // "x = 1,5   y = 2,25", kept right through every change of the view;
    // empty while the pointer is outside the plot area.
    QString Readout() const;

protected:
    void updateLayout() override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class TLineSeries;
    friend class SeriesPlottable;

    // From a series: its points changed (once until the next repaint) or were cleared.
    void SeriesChanged();
    void SeriesCleared();

    void ApplyPalette();
    AxisView View(const QCPAxis* axis) const;
    void SetView(QCPAxis* axis, const AxisView& view);
    // The views that show every point of every series; the current ones where there are none.
    std::pair<AxisView, AxisView> DataViews() const;
    void ZoomToPixels(QPoint from, QPoint to);
    // What the user moves from: where a running animation is heading, else the view shown.
    std::pair<AxisView, AxisView> CurrentTarget() const;
    // Remembers the view shown for StepBack, once for a run of changes of one kind.
    enum class Change { None, Rectangle, Wheel, Scroll, Key };
    void Remember(Change change);
    // The axis's view scaled about a centre (axis units), stopping at the floor when narrowing.
    static AxisView Scaled(const AxisView& view, double centre, double factor);
    void MoveAxesTo(const AxisView& x, const AxisView& y);
    void ShowAxesAt(double progress);
    void Scroll(QPoint to);
    // The read-out for the pointer where it last was, without drawing it.
    void RefreshReadout();
    // What a screen reader says of the chart: how many points, and the ranges shown.
    void RefreshDescription();
    // The pointer moved (or left, at -1, -1): the read-out follows and is redrawn if it changed.
    void PointerAt(QPointF position, bool over);

    std::vector<std::unique_ptr<TLineSeries>> series_;
    QMargins marginPercent_{1, 1, 1, 1}; // per cent of the chart's size, as SetMargins documents
    bool animatedZoom_ = true;
    bool zoomed_ = false;
    bool dataChanged_ = false;
    // Views to step back to, the last on top, each with whether it was zoomed.
    struct Remembered {
        AxisView x;
        AxisView y;
        bool zoomed;
    };
    std::vector<Remembered> history_;
    Change lastChange_ = Change::None;

    // The axes' units, as binary exponents (see AxisView); their tickers read them.
    int xExponent_ = 0;
    int yExponent_ = 0;

    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragOrigin_;
    AxisView scrollStartX_;
    AxisView scrollStartY_;
    QRubberBand* rubberBand_;
    QCPItemText* readout_ = nullptr;
    QPointF pointer_;
    bool pointerOver_ = false;

    AxisView animationFromX_;
    AxisView animationFromY_;
    AxisView animationToX_;
    AxisView animationToY_;
    QVariantAnimation zoomAnimation_;
};
