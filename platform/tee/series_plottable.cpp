// Ranges and drawing of the series plottable.
#include "platform/tee/series_plottable.h"

#include "platform/tee/axis_scale.h"
#include "platform/tee/line_series.h"
#include "platform/vcl/qt_colors.h"

#include <algorithm>
#include <cmath>

namespace {

// From the series' true values to pixels, through the axes, which hold them in units of
// a power of two.
class TrueValueMapping final : public AxisMapping {
public:
    TrueValueMapping(const QCPAxis& key, const AxisView& keyView, const QCPAxis& value, const AxisView& valueView)
        : key_(key), value_(value), keyToAxis_(std::ldexp(1.0, -keyView.exponent)),
          keyToTrue_(std::ldexp(1.0, keyView.exponent)), valueToAxis_(std::ldexp(1.0, -valueView.exponent))
    {
    }
    double KeyToPixel(double k) const override { return key_.coordToPixel(k * keyToAxis_); }
    double PixelToKey(double pixel) const override { return key_.pixelToCoord(pixel) * keyToTrue_; }
    double ValueToPixel(double v) const override { return value_.coordToPixel(v * valueToAxis_); }
    bool KeysDescend() const override { return key_.rangeReversed(); }

private:
    const QCPAxis& key_;
    const QCPAxis& value_;
    // Powers of two: multiplying by them is exact. An exponent lies in
    // -1022..1023, so each factor is a double (2^-1023 a subnormal one).
    const double keyToAxis_;
    const double keyToTrue_;
    const double valueToAxis_;
};

bool InDomain(double v, QCP::SignDomain domain)
{
    switch (domain) {
    case QCP::sdNegative: return v < 0;
    case QCP::sdPositive: return v > 0;
    case QCP::sdBoth: break;
    }
    return true;
}

// Lines leaving the plot area are cut a little outside it; the painter's clip does the rest.
constexpr double kClipMargin = 8.0;

} // namespace

SeriesPlottable::SeriesPlottable(const AxisScale& key, const AxisScale& value, const TLineSeries& series)
    : QCPAbstractPlottable(&key.Axis(), &value.Axis()), key_(key), value_(value), series_(series)
{
    setPen(QPen(ToQColor(series.SeriesColor()), 1)); // a line one pixel wide, as the chart always drew it
    setBrush(Qt::NoBrush);
    setSelectable(QCP::stNone);
}

double SeriesPlottable::selectTest(const QPointF&, bool, QVariant*) const
{
    return -1;
}

QCPRange SeriesPlottable::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const
{
    const PointStore& points = series_.Points();
    const double* x = points.X();
    const std::size_t n = points.Size();
    std::size_t begin = 0;
    std::size_t end = n;
    if (inSignDomain == QCP::sdPositive)
        begin = static_cast<std::size_t>(std::upper_bound(x, x + n, 0.0) - x);
    else if (inSignDomain == QCP::sdNegative)
        end = static_cast<std::size_t>(std::lower_bound(x, x + n, 0.0) - x);
    foundRange = begin < end;
    if (!foundRange)
        return QCPRange();
    const AxisView view = key_.View();
    return QCPRange(view.ToAxis(x[begin]), view.ToAxis(x[end - 1]));
}

QCPRange SeriesPlottable::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                        const QCPRange& inKeyRange) const
{
    const PointStore& points = series_.Points();
    const double* x = points.X();
    const double* y = points.Y();
    std::size_t begin = 0;
    std::size_t end = points.Size();
    if (inKeyRange != QCPRange()) {
        const AxisView keyView = key_.View();
        begin = static_cast<std::size_t>(std::lower_bound(x, x + end, keyView.ToTrue(inKeyRange.lower)) - x);
        end = static_cast<std::size_t>(std::upper_bound(x, x + end, keyView.ToTrue(inKeyRange.upper)) - x);
    }
    Extremes range{INFINITY, -INFINITY};
    if (begin < end) {
        if (inSignDomain == QCP::sdBoth) {
            range = series_.Summary().Range(y, begin, end);
        } else {
            // Only logarithmic axes ask for one sign; a plain scan will do for them.
            for (std::size_t i = begin; i < end; ++i) {
                if (!InDomain(y[i], inSignDomain))
                    continue;
                range.lower = std::min(range.lower, y[i]);
                range.upper = std::max(range.upper, y[i]);
            }
        }
    }
    foundRange = !range.Empty();
    if (!foundRange)
        return QCPRange();
    const AxisView view = value_.View();
    return QCPRange(view.ToAxis(range.lower), view.ToAxis(range.upper));
}

void SeriesPlottable::draw(QCPPainter* painter)
{
    const QCPAxis* keyAxis = mKeyAxis.data();
    const QCPAxis* valueAxis = mValueAxis.data();
    const PointStore& points = series_.Points();
    const std::size_t n = points.Size();
    if (keyAxis == nullptr || valueAxis == nullptr || n == 0)
        return;

    const double* x = points.X();
    const AxisView keyView = key_.View();
    const AxisView valueView = value_.View();
    // One point either side of the view, so the segments entering and leaving it are drawn.
    std::size_t begin = static_cast<std::size_t>(std::lower_bound(x, x + n, keyView.TrueLower()) - x);
    std::size_t end = static_cast<std::size_t>(std::upper_bound(x, x + n, keyView.TrueUpper()) - x);
    begin = begin > 0 ? begin - 1 : 0;
    end = std::min(n, end + 1);

    // The chart draws its series along the bottom axis: keys are horizontal pixels.
    const QRectF bounds = QRectF(clipRect()).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);

    // Columns are counted in device pixels, so a high-density screen or a
    // scaled export still gets every column it can show; the offset carries
    // the half-pixel shift QCPPainter applies when antialiasing.
    applyDefaultAntialiasingHint(painter);
    const QTransform& transform = painter->worldTransform();
    const double deviceRatio = painter->device()->devicePixelRatioF();
    double pixelRatio = deviceRatio * transform.m11();
    double pixelOffset = deviceRatio * transform.dx();
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio + pixelOffset)) {
        // A mirrored or degenerate transform: count columns in plain pixels.
        pixelRatio = 1;
        pixelOffset = 0;
    }

    const LineSource source{x, points.Y(), &points.Colours(), &series_.Summary(), series_.SeriesColor(), clTeeColor};
    BuildLinePath(source, begin, end, TrueValueMapping(*keyAxis, keyView, *valueAxis, valueView), pixelRatio,
                  pixelOffset, bounds, path_);

    QPen pen = mPen;
    for (const LineStroke& stroke : path_.strokes) {
        pen.setColor(ToQColor(stroke.colour));
        painter->setPen(pen);
        painter->drawPolyline(path_.points.data() + stroke.first, static_cast<int>(stroke.count));
    }
}

void SeriesPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const
{
    applyDefaultAntialiasingHint(painter);
    QPen pen = mPen;
    pen.setColor(ToQColor(series_.SeriesColor()));
    painter->setPen(pen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}
