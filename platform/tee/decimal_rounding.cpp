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

std::string PixelText(double value, double pixel, char32_t separator)
{
    if (!(pixel > 0) || !std::isfinite(pixel) || !std::isfinite(value))
        return ShortestToStr(value, separator);
    const double reach = pixel / 2;
    if (std::abs(value) <= reach)
        return "0";
    // Each count of digits rounds to the nearest decimal of that length: where that one
    // is too far, every other of its length is farther still.
    for (int digits = 1; digits < 17; ++digits) {
        const std::string text = FloatToStrDigits(value, digits, U'.');
        double read = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error == std::errc() && std::abs(read - value) <= reach)
            return FloatToStrDigits(value, digits, separator);
    }
    return ShortestToStr(value, separator);
}

int DecadeOf(double step)
{
    return DecimalExponent(step);
}
