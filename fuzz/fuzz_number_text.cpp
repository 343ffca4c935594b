// Fuzz target: any text either reads as a number or raises one of the program's errors,
// and every number read writes back as a text that reads again to nearly the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

namespace {

void Check(std::string_view text, char32_t separator)
{
    double value = 0;
    try {
        value = StrToFloat(text, separator);
    } catch (const EConvertError&) {
        return;
    } catch (const EOverflow&) {
        return;
    }
    if (!std::isfinite(value))
        std::abort();
    const std::string written = FloatToStr(value, separator);
    double back = 0;
    try {
        back = StrToFloat(written, separator);
    } catch (const EOverflow&) {
        // 15 digits of the largest doubles round beyond the double range
        if (std::fabs(value) < 1.7976931348623e308)
            std::abort();
        return;
    }
    if (std::fabs(back - value) > std::fabs(value) * 1e-14)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, U'.');
    Check(text, U',');
    Check(text, U'\u066B');
    return 0;
}
