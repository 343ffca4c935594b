// The tangent (S, "Styczna"): the line touching the curve at the traced point, and its equation in the read-out.
#pragma once

#include "chart_tools/chart_tool.h"

#include <optional>

#include "core/derivatives.h"

class ChartReadout;
class PlottedCurve;
class QCPItemStraightLine;
class TraceTool;

// The tangent follows the trace: at the x it last traced, or at the view's centre until
// it has traced one. Turning the tangent on turns the trace on. The line is drawn across
// the view; the read-out says "styczna: y = a·x + b" with a = p'(x0) and b = p(x0) - a·x0,
// each to 7 significant digits.
class TangentTool : public ChartTool {
    Q_OBJECT
public:
    TangentTool(TChart& chart, ChartReadout& readout, TraceTool& trace, const PlottedCurve& curve);

    bool Showing() const;
    void SetShowing(bool on);
    // The tangent drawn, and where it touches; nothing while off or where it has no
    // value in the double range.
    std::optional<Tangent> Line() const { return line_; }
    std::optional<double> TouchingAt() const { return x0_; }

private:
    void Refresh();
    void ApplyPalette();

    ChartReadout& readout_;
    TraceTool& trace_;
    const PlottedCurve& curve_;
    QAction* action_;
    QCPItemStraightLine* item_;
    std::optional<Tangent> line_;
    std::optional<double> x0_;
};
