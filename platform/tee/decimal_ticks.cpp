// Round-decimal ticks: counted in whole steps, written from integers, placed by correct rounding.
#include "platform/tee/decimal_ticks.h"

#include "platform/rtl/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Beyond this a multiple of the step no longer fits the integer arithmetic of the labels.
constexpr double kLargestMultiple = 9.0e17;

// The double nearest to digits * 10^decade; false outside the double range.
bool NearestDouble(std::int64_t digits, int decade, double& value)
{
    const std::string text = std::to_string(digits) + "e" + std::to_string(decade);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value);
}

// Calls emit(multiple, value) for every multiple of step whose value lies in [lower, upper].
// False when there would be more than limit of them.
template <typename Emit>
bool ForEachMultiple(double lower, double upper, TickStep step, std::size_t limit, Emit emit)
{
    const double stepValue = step.Value();
    if (!(stepValue > 0) || !std::isfinite(stepValue) || !(lower <= upper))
        return true;
    // The quotients may be an ulp off; one multiple more on each side, then each is checked.
    const double first = std::ceil(lower / stepValue) - 1;
    const double last = std::floor(upper / stepValue) + 1;
    if (!(std::abs(first) < kLargestMultiple / step.mantissa && std::abs(last) < kLargestMultiple / step.mantissa))
        return false;
    if (last - first + 1 > static_cast<double>(limit) + 2)
        return false;
    std::size_t count = 0;
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
        const std::int64_t digits = k * step.mantissa;
        double value = 0;
        if (!NearestDouble(digits, step.decade, value) || value < lower || value > upper)
            continue;
        if (++count > limit)
            return false;
        emit(digits, value);
    }
    return true;
}

} // namespace

double TickStep::Value() const
{
    double value = 0;
    if (!NearestDouble(mantissa, decade, value))
        return decade < 0 ? 0.0 : INFINITY;
    return value;
}

TickStep TickStep::Coarser() const
{
    switch (mantissa) {
    case 1: return {2, decade};
    case 2: return {25, decade - 1};
    case 25: return {5, decade + 1};
    default: return {1, decade + 1};
    }
}

TickStep TickStep::Sub() const
{
    switch (mantissa) {
    case 1: return {2, decade - 1}; // fifths
    case 2: return {5, decade - 1}; // quarters
    case 25: return {5, decade};    // fifths
    default: return {1, decade};    // fifths
    }
}

TickStep StepNotBelow(double least)
{
    if (!(least > 0))
        least = std::numeric_limits<double>::denorm_min();
    if (!(least < std::numeric_limits<double>::max()))
        return TickStep{1, 308};
    int decade = static_cast<int>(std::floor(std::log10(least)));
    TickStep step{1, decade - 1};
    // log10 may land a hair off; walk up from a decade below.
    while (step.Value() < least && step.decade <= 400)
        step = step.Coarser();
    return step;
}

std::vector<Tick> DecimalTicks(double lower, double upper, TickStep step, char32_t separator, std::size_t limit)
{
    std::vector<Tick> ticks;
    const bool fits = ForEachMultiple(lower, upper, step, limit, [&](std::int64_t digits, double value) {
        const std::string magnitude = std::to_string(digits < 0 ? -digits : digits);
        const int exponent = step.decade + static_cast<int>(magnitude.size()) - 1;
        ticks.push_back(Tick{value + 0.0, DecimalToStr(digits < 0, magnitude, exponent, separator)});
    });
    if (!fits)
        ticks.clear();
    return ticks;
}

std::vector<double> DecimalTickValues(double lower, double upper, TickStep step, std::size_t limit)
{
    std::vector<double> values;
    const bool fits =
        ForEachMultiple(lower, upper, step, limit, [&](std::int64_t, double value) { values.push_back(value + 0.0); });
    if (!fits)
        values.clear();
    return values;
}
