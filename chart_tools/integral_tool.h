// The definite integral (C, "Całka oznaczona"): the area between the curve and the axis shaded over a range, its exact value in the read-out.
#pragma once

#include "chart_tools/chart_tool.h"

#include <optional>
#include <vector>

class ChartReadout;
class PlottedCurve;
class QCPGraph;

// The range is the plotted interval until the user drags another with Shift held (on
// the chart) or sets one (SetRange); a new plot goes back to its interval. The integral
// of p over it is worked out exactly (a rational number for double coefficients and
// bounds) and rounded once to the nearest double, and so is the area, the integral of
// |p|. The part above the axis and the part below it are shaded in two tints.
class IntegralTool : public ChartTool {
    Q_OBJECT
public:
    IntegralTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve);

    bool Showing() const;
    void SetShowing(bool on);
    // Sets the range and shows the integral from a to b: for a > b the negative of the
    // integral from b to a (the area stays the area over the stretch between them).
    void SetRange(double a, double b);

    struct Result {
        double from;
        double to;
        std::optional<double> integral; // nothing beyond the double range
        std::optional<double> area;
    };
    // What is shown; nothing while off.
    std::optional<Result> Shown() const { return result_; }
    // The read-out's line for it: the bounds to a pixel's worth of digits, the integral
    // and the area to 7.
    QString Text() const { return text_; }
    // The shading: the part above the axis (0) and below it (1).
    const QCPGraph& Shading(int part) const { return *shading_[part]; }

signals:
    // What is shown changed (turned on or off, another range, another polynomial).
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Compute();
    void WriteText();
    void Shade();
    // The true abscissa at a pixel column, to a pixel's worth of digits.
    double RoundedAtPixel(double pixel) const;

    ChartReadout& readout_;
    QAction* action_;
    const PlottedCurve& curve_;
    std::optional<std::pair<double, double>> range_; // the user's, else the plotted interval
    std::optional<double> dragStart_;
    std::optional<Result> result_;
    QString text_;
    QCPGraph* shading_[2];
};
