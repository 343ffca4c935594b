// Decimal rounding for the pointer read-out.
#include "platform/tee/decimal_rounding.h"

#include "platform/rtl/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

std::string ResolutionText(double value, double resolution, char32_t separator)
{
    if (!(resolution > 0) || !std::isfinite(resolution) || value == 0 || !std::isfinite(value))
        return FloatToStr(value, separator);
    const int decade = DecadeOf(resolution);
    const int digits = DecadeOf(std::abs(value)) - decade + 1;
    if (digits >= 1)
        return FloatToStrDigits(value, digits, separator);
    // Less than one unit of the resolution's decade: 0, or one unit when it rounds up to it.
    const std::string power = "1e" + std::to_string(decade);
    double unit = 0;
    std::from_chars(power.data(), power.data() + power.size(), unit); // the nearest double, on every system
    if (std::abs(value) < unit / 2)
        return "0";
    return FloatToStrDigits(std::copysign(unit, value), 1, separator);
}

int DecadeOf(double step)
{
    return DecimalExponent(step);
}
