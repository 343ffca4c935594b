// Sampling the drawn curve in pixels.
#include "chart_tools/curve_pixels.h"

#include "platform/tee/chart.h"

#include <algorithm>

// Takes an even sample of the first series' points within the horizontal view, maps them to pixels
// and counts those in a rectangle. The x values must be ascending, as the range is found by binary
// search.
std::vector<QPointF> CurvePixels(const TChart& chart, int maxPoints)
{
    std::vector<QPointF> pixels;
    if (chart.SeriesCount() == 0)
        return pixels;
    const PointStore& points = chart.Series(0)->Points();
    const double* x = points.X();
    const double* y = points.Y();
    const AxisView view = chart.XView();
    const std::size_t begin = static_cast<std::size_t>(std::lower_bound(x, x + points.Size(), view.TrueLower()) - x);
    const std::size_t end = static_cast<std::size_t>(std::upper_bound(x, x + points.Size(), view.TrueUpper()) - x);
    if (begin >= end)
        return pixels;
    // Integer division rounds the stride down, so the result can exceed maxPoints: 50000 points
    // with 20000 asked give stride 2 and 25000 pixels.
    const std::size_t stride =
        std::max<std::size_t>(1, (end - begin) / static_cast<std::size_t>(std::max(1, maxPoints)));
    pixels.reserve((end - begin) / stride + 1);
    for (std::size_t i = begin; i < end; i += stride)
        pixels.emplace_back(chart.XScale().PixelOf(x[i]), chart.YScale().PixelOf(y[i]));
    return pixels;
}

int CountInside(const std::vector<QPointF>& pixels, const QRectF& area)
{
    return static_cast<int>(
        std::count_if(pixels.begin(), pixels.end(), [&](const QPointF& p) { return area.contains(p); }));
}
