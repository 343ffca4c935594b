// Sampling a function across the view, a point per pixel column.
#include "chart_tools/view_sampling.h"

#include "platform/tee/chart.h"

#include <algorithm>
#include <cmath>

QVector<QCPGraphData> SampleAcrossView(const TChart& chart, const CurveFunction& function, double from, double to)
{
    QVector<QCPGraphData> data;
    const QRect area = chart.axisRect()->rect();
    // An area without size has no columns to sample, and an empty function could not be called;
    // both give no points.
    if (area.width() <= 0 || area.height() <= 0 || !function)
        return data;
    const AxisView x = chart.XView();
    const AxisView y = chart.YView();
    const double lowest = std::max(from, x.TrueLower());
    const double highest = std::min(to, x.TrueUpper());
    // Written as a negation so that a NaN bound also ends here, as does an interval wholly outside
    // the view.
    if (!(lowest <= highest))
        return data;
    const double height = y.upper - y.lower;
    auto add = [&](double at) {
        const std::optional<double> value = function(at);
        double axisValue = std::numeric_limits<double>::quiet_NaN();
        // Values are held within one view height beyond either edge: for a view from -1 to 1, 50
        // becomes 3, still off the screen. A missing or infinite value stays NaN, which breaks the
        // line there.
        if (value && std::isfinite(*value))
            axisValue = std::clamp(y.ToAxis(*value), y.lower - height, y.upper + height);
        data.append(QCPGraphData(x.ToAxis(at), axisValue));
    };
    add(lowest);
    for (int column = area.left(); column <= area.right() + 1; ++column) {
        const double at = chart.XScale().TrueAtPixel(column);
        // Strict on both sides, since the two ends are added separately; the points stay in
        // ascending order without repeats.
        if (at > lowest && at < highest)
            add(at);
    }
    if (highest > lowest)
        add(highest);
    return data;
}

QCPGraph* NewToolGraph(TChart& chart, const QPen& pen)
{
    auto* graph = new QCPGraph(chart.xAxis, chart.yAxis);
    graph->setPen(pen);
    graph->setSelectable(QCP::stNone);
    graph->setAdaptiveSampling(false); // a point a column already
    return graph;
}
