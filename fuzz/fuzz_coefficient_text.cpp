// Fuzz target: any text pasted into the grid is either refused or gives cells the number text reads,
// no more than the grid holds for a polynomial, and a row that reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/coefficient_text.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

namespace {

void Check(std::string_view text, char32_t separator)
{
    const PastedCoefficients read = ReadPastedCoefficients(text, separator);
    if (read.error != PastedCoefficients::Error::None)
        return;
    if (read.texts.empty() || (read.polynomial && read.texts.size() > kMaxDegree + 1))
        std::abort();
    for (const std::string& cell : read.texts) {
        try {
            StrToFloat(cell, separator);
        } catch (const EConvertError&) {
            std::abort(); // a cell the plot would refuse
        } catch (const EOverflow&) {
        }
    }
    if (!read.polynomial) {
        const PastedCoefficients again = ReadPastedCoefficients(CoefficientRow(read.texts), separator);
        if (again.error != PastedCoefficients::Error::None || again.texts != read.texts)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, U',');
    Check(text, U'.');
    return 0;
}
