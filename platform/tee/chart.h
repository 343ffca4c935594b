// The chart: a flat QCustomPlot holding line series, with the zoom and scroll gestures of a plotter.
#pragma once

#include "platform/tee/axis_view.h"
#include "platform/tee/line_series.h"

#include <qcustomplot.h>

#include <QMargins>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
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
//
// Tools, from their keys and from the context menu (a right click without a
// drag): T traces the curve, K marks its characteristic points, Ctrl+C and
// Ctrl+S copy and save the picture, Ctrl+P prints it, Ctrl+Shift+C and
// Ctrl+Shift+S copy and save the points.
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

    // The curve the series samples, for the trace: its value at x, or nothing
    // where it has none in the double range.
    using CurveValue = std::function<std::optional<double>(double)>;
    void SetCurve(CurveValue value);
    // While tracing, the read-out follows the curve: x to a pixel's worth of
    // digits, y the curve's value at that very x, in the shortest text that
    // reads back to it, with a marker on the curve.
    bool Tracing() const;
    void SetTracing(bool on);

    // Points marked on the curve while marking is on, each with a label of its
    // coordinates; a note says what there is instead where there are none worth
    // marking. Hovering a mark shows its coordinates in the read-out.
    struct Mark {
        double x;
        double y;
        QString kind; // "pierwiastek", "minimum", "maksimum"
    };
    void SetMarks(std::vector<Mark> marks, QString note = {});
    // The same, worked out only once marking is on: finding them may take longer
    // than a small plot.
    struct MarkSet {
        std::vector<Mark> marks;
        QString note;
    };
    void SetMarkSource(std::function<MarkSet()> source);
    bool Marking() const;
    void SetMarking(bool on);

    // The chart as drawn, at the widget's size.
    QPixmap Picture();
    // Writes the picture as PNG, SVG or PDF, by the file's extension (PNG for any
    // other); true when it is written. On failure an error box names the file and
    // the reason and nothing is left behind.
    bool SavePicture(const QString& path);
    // Every point of the first series, "x<tab>y" a line, shortest texts, in UTF-8.
    QByteArray PointsText() const;
    // The same as a CSV file with a header line; false, after an error box, on failure.
    bool SavePoints(const QString& path);

    // The tools as the keys and the menu run them.
    void CopyPicture();
    void AskAndSavePicture();
    void Print();
    void CopyPoints();
    void AskAndSavePoints();
    // The context menu, with every tool and the view keys.
    QMenu* ContextMenu();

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
    // The view keys' moves, also for the menu; false for another key.
    bool ViewKey(int key);
    void CreateTools();
    // The read-out's text for the pointer inside the plot area, and where the trace marker goes.
    QString TracedReadout(const AxisView& x, const AxisView& y, double xPixelSize);
    const Mark* MarkNear(QPointF position) const;
    void ShowMarks();
    void PlaceMarks();
    bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write);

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

    CurveValue curve_;
    QCPItemTracer* tracer_ = nullptr;
    std::function<MarkSet()> markSource_; // not yet asked: marks_ and marksNote_ are out of date
    std::vector<Mark> marks_;
    QString marksNote_;
    std::vector<QCPItemTracer*> markDots_;
    std::vector<QCPItemText*> markLabels_;
    QAction* traceAction_ = nullptr;
    QAction* marksAction_ = nullptr;
    QMenu* menu_ = nullptr;

    AxisView animationFromX_;
    AxisView animationFromY_;
    AxisView animationToX_;
    AxisView animationToY_;
    QVariantAnimation zoomAnimation_;
};
