// The trace (T, "Śledź krzywą"): the read-out follows the curve under the pointer, with a marker on it.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QPointF>

#include <functional>
#include <optional>

class QEvent;

class ChartReadout;
class PlottedCurve;
class QCPItemTracer;

// Both coordinates are given to what the view tells apart (the shortest decimal within
// half a pixel on its axis); under the pointer, y is the curve's value at the very x
// shown, so that the pair can be checked by hand at the view's precision.
//
// From the keyboard, while tracing: Left and Right move the traced point from one point
// of the series to the next (with Ctrl, ten), Home and End to the first and the last;
// both its coordinates are then the series' own, the view follows the point, and the
// chart's accessible description names it. Moving the pointer takes the trace back.
class TraceTool : public ChartTool {
    Q_OBJECT
public:
    // The curve traced is the plotted one, followed as it changes.
    TraceTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve);

    // Another curve to trace instead, until the plotted one changes: its value at x, or
    // nothing where it has none in the double range. No curve, no trace.
    using CurveValue = std::function<std::optional<double>(double)>;
    void SetCurve(CurveValue value);

    bool Tracing() const;
    void SetTracing(bool on);

    // Traces the curve at a given x (a typed one), turning the trace on; the view
    // follows. Moving the pointer or a key takes the trace back.
    void TraceAt(double x);
    // Where the trace last was on the curve: the x its read-out gave, kept after the
    // pointer has left; nothing before the first.
    std::optional<double> TracedX() const { return tracedX_; }
    // The point the keys or a typed x put the trace on, in true values (x, y); nothing
    // while the pointer traces or the point has no value.
    std::optional<QPointF> ChosenPoint() const { return chosen_; }

signals:
    // TracedX or ChosenPoint changed.
    void TracedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    // The traced point at that index of the series, chosen from the keyboard.
    void TraceSeriesPoint(int index);
    // The series point from which the keys start: the one nearest the traced x, else the
    // view's centre.
    int StartingPoint() const;
    void ShowMarker();
    void ApplyPalette();

    ChartReadout& readout_;
    CurveValue curve_;
    QCPItemTracer* tracer_;
    bool onCurve_ = false;          // the marker has a place on the curve under the pointer
    std::optional<int> keyPoint_;   // the series point the keys put the trace on
    std::optional<double> typedX_;  // the x TraceAt put the trace on
    std::optional<double> tracedX_; // where the trace last was
    std::optional<QPointF> chosen_;
    QAction* action_;
};
