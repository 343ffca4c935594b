// Decimal rounding for tick labels and the pointer read-out.
#include "platform/tee/decimal_rounding.h"

#include <cmath>

namespace {

// Beyond this a double holds integers only, so there is nothing to round.
constexpr double kExactIntegers = 9007199254740992.0; // 2^53

} // namespace

double RoundToDecade(double value, int exponent)
{
    if (!std::isfinite(value))
        return value;
    // Dividing by a power of ten held exactly rounds once; multiplying by an
    // inexact 0.1 would bring the noise straight back.
    if (exponent < 0) {
        const double scale = std::pow(10.0, -exponent);
        const double scaled = value * scale;
        if (!(std::abs(scaled) < kExactIntegers))
            return value;
        return std::round(scaled) / scale + 0.0; // + 0.0 turns -0 into 0
    }
    const double unit = std::pow(10.0, exponent);
    const double scaled = value / unit;
    if (!(std::abs(scaled) < kExactIntegers))
        return value;
    return std::round(scaled) * unit + 0.0;
}

int DecadeOf(double step)
{
    int decade = static_cast<int>(std::floor(std::log10(step)));
    // log10 can land a hair off for exact powers of ten.
    if (std::pow(10.0, decade + 1) <= step)
        ++decade;
    else if (std::pow(10.0, decade) > step)
        --decade;
    return decade;
}
