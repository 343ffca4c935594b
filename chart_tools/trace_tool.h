// The trace (T, "Śledź krzywą"): the read-out follows the curve under the pointer, with a marker on it.
#pragma once

#include "chart_tools/chart_tool.h"

#include <functional>
#include <optional>

class ChartReadout;
class QCPItemTracer;

// x is given to a pixel's worth of digits, y is the curve's value at that very x, in the
// shortest text that reads back to it, so that the pair can be checked by hand.
class TraceTool : public ChartTool {
    Q_OBJECT
public:
    TraceTool(TChart& chart, ChartReadout& readout);

    // The curve the series samples: its value at x, or nothing where it has none in
    // the double range. No curve, no trace.
    using CurveValue = std::function<std::optional<double>(double)>;
    void SetCurve(CurveValue value);

    bool Tracing() const;
    void SetTracing(bool on);

private:
    void Refresh();
    void ShowMarker();
    void ApplyPalette();

    ChartReadout& readout_;
    CurveValue curve_;
    QCPItemTracer* tracer_;
    bool onCurve_ = false; // the marker has a place on the curve under the pointer
    QAction* action_;
};
