// A series' points as text for other programs.
#include "platform/tee/points_text.h"

#include "platform/rtl/number_text.h"

char CsvFieldSeparator(char32_t decimalSeparator)
{
    return decimalSeparator == U',' ? ';' : ',';
}

std::string PointsText(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                       std::string_view header)
{
    return PointsText(xs, ys, count, decimalSeparator, field, header, [](std::size_t) {});
}

namespace detail {

void AppendPoints(std::string& out, const double* xs, const double* ys, std::size_t begin, std::size_t end,
                  std::string_view separatorUtf8, char field)
{
    for (std::size_t i = begin; i < end; ++i) {
        AppendShortest(out, xs[i], separatorUtf8);
        out += field;
        AppendShortest(out, ys[i], separatorUtf8);
        out += '\n';
    }
}

std::string Separator(char32_t decimalSeparator)
{
    return EncodeUtf8(decimalSeparator);
}

} // namespace detail
