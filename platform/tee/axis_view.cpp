// Fitting axis views to the double range, to the zoom floor and to QCustomPlot's range limits.
#include "platform/tee/axis_view.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Within these binary exponents true values serve as axis values unchanged;
// QCustomPlot's limits (1E250 for bounds and spans, 1E-280 for spans) lie
// well beyond them.
constexpr int kPlainExponentLimit = 500;

// Binary exponent of |value| (value != 0), counting subnormals in full.
int BinaryExponent(double value)
{
    return std::ilogb(value);
}

// The unit in the last place of the largest magnitude in [lower, upper] (true
// values written in units of 2^exponent), as a binary exponent of the true value.
int UlpExponent(double lower, double upper, int exponent)
{
    const double largest = std::max(std::abs(lower), std::abs(upper));
    if (largest == 0)
        return DBL_MIN_EXP - DBL_MANT_DIG; // -1074, the subnormal spacing
    return std::max(BinaryExponent(largest) + exponent - (DBL_MANT_DIG - 1), DBL_MIN_EXP - DBL_MANT_DIG);
}

// The largest double in units of 2^exponent (infinite when it cannot be written so).
double Limit(int exponent)
{
    return std::ldexp(DBL_MAX, -exponent);
}

} // namespace

AxisView FittedView(double lower, double upper, int exponent)
{
    if (!(lower <= upper))
        std::swap(lower, upper);
    if (std::isnan(lower) || std::isnan(upper))
        return AxisView{};

    // Inside the double range.
    const double limit = Limit(exponent);
    lower = std::clamp(lower, -limit, limit);
    upper = std::clamp(upper, -limit, limit);

    // At least the floor, about the centre; shifted back in at the range's ends.
    const double floorSpan = FloorSpan(AxisView{lower, upper, exponent});
    if (!(upper - lower >= floorSpan)) {
        const double centre = lower / 2 + upper / 2;
        lower = centre - floorSpan / 2;
        upper = centre + floorSpan / 2;
        if (upper > limit) {
            upper = limit;
            lower = limit - floorSpan;
        } else if (lower < -limit) {
            lower = -limit;
            upper = -limit + floorSpan;
        }
    }

    // The exponent: none while the true values fit the axis, else one that
    // brings the largest magnitude to [1, 2).
    const double largest = std::max(std::abs(lower), std::abs(upper));
    const int largestExponent = largest > 0 ? BinaryExponent(largest) + exponent : 0;
    const double span = upper - lower;
    const int spanExponent = std::isfinite(span) ? BinaryExponent(span) + exponent : INT_MAX;
    int fitted = 0;
    if (largestExponent > kPlainExponentLimit || spanExponent < -kPlainExponentLimit)
        fitted = std::clamp(largestExponent, DBL_MIN_EXP - 1, DBL_MAX_EXP - 1); // -1022 .. 1023
    // A bound that falls among the subnormals in the new unit loses its last bits:
    // rounded outwards, the view still holds every value it was fitted to.
    const double wantedLower = lower;
    const double wantedUpper = upper;
    lower = std::ldexp(lower, exponent - fitted);
    upper = std::ldexp(upper, exponent - fitted);
    if (std::ldexp(lower, fitted - exponent) > wantedLower)
        lower = std::nextafter(lower, -INFINITY);
    if (std::ldexp(upper, fitted - exponent) < wantedUpper)
        upper = std::nextafter(upper, INFINITY);

    // QCustomPlot refuses a range whose bounds differ by more than the double
    // range in ratio; such a bound lies far less than a pixel from zero.
    if (lower > 0 && std::isinf(upper / lower))
        lower = 0;
    if (upper < 0 && std::isinf(lower / upper))
        upper = 0;
    return AxisView{lower, upper, fitted};
}

AxisView DataView(double lower, double upper)
{
    if (lower == upper) {
        const double margin = lower == 0 ? 1.0 : std::abs(lower) / 10;
        // Near the ends of the range the margin may overflow; the fit cuts it back.
        return FittedView(lower - margin, upper + margin);
    }
    return FittedView(lower, upper);
}

AxisView ScrolledView(const AxisView& view, double delta)
{
    const double limit = Limit(view.exponent);
    if (view.upper + delta > limit)
        delta = limit - view.upper;
    if (view.lower + delta < -limit)
        delta = -limit - view.lower;
    return FittedView(view.lower + delta, view.upper + delta, view.exponent);
}

AxisView ViewBetween(const AxisView& from, const AxisView& to, double progress)
{
    if (progress <= 0)
        return from;
    if (progress >= 1)
        return to;
    // In the coarser of the two units, so that neither end overflows.
    const int exponent = std::max(from.exponent, to.exponent);
    const double fromLower = std::ldexp(from.lower, from.exponent - exponent);
    const double fromUpper = std::ldexp(from.upper, from.exponent - exponent);
    const double toLower = std::ldexp(to.lower, to.exponent - exponent);
    const double toUpper = std::ldexp(to.upper, to.exponent - exponent);
    return FittedView(fromLower + (toLower - fromLower) * progress, fromUpper + (toUpper - fromUpper) * progress,
                      exponent);
}

double FloorSpan(const AxisView& view)
{
    return std::ldexp(kFloorUlps, UlpExponent(view.lower, view.upper, view.exponent) - view.exponent);
}

bool AtFloor(const AxisView& view)
{
    // The fit rounds the floor's ends, so allow for an ulp or two.
    return view.upper - view.lower <= FloorSpan(view) * (1 + 2 / kFloorUlps);
}
