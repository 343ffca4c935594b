// A series' points as text for other programs: one point a line, X and Y each in the
// shortest text that reads back to the same double.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The field separator that goes with a decimal separator in a CSV file: ";" where the
// decimal separator is a comma (as spreadsheets in such locales expect), "," otherwise.
char CsvFieldSeparator(char32_t decimalSeparator);

// Lines "x<field>y\n" for points [0, count), numbers in the program's number text with
// the decimal separator, after the header line if it is not empty. Calls progress(done)
// now and then, so that a long write can show that it is busy.
template <typename Progress>
std::string PointsText(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                       std::string_view header, Progress progress);

// The same without progress.
std::string PointsText(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                       std::string_view header = {});

namespace detail {
void AppendPoints(std::string& out, const double* xs, const double* ys, std::size_t begin, std::size_t end,
                  std::string_view separatorUtf8, char field);
std::string Separator(char32_t decimalSeparator);
} // namespace detail

template <typename Progress>
std::string PointsText(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                       std::string_view header, Progress progress)
{
    // About 40 bytes a point at most in practice; reserving avoids copying a big text
    // as it grows.
    constexpr std::size_t kBytesPerPoint = 40;
    constexpr std::size_t kPointsPerStep = 1 << 16;
    std::string out;
    out.reserve(header.size() + 1 + count * kBytesPerPoint);
    if (!header.empty()) {
        out.append(header);
        out += '\n';
    }
    const std::string separator = detail::Separator(decimalSeparator);
    for (std::size_t begin = 0; begin < count; begin += kPointsPerStep) {
        const std::size_t end = count - begin > kPointsPerStep ? begin + kPointsPerStep : count;
        detail::AppendPoints(out, xs, ys, begin, end, separator, field);
        progress(end);
    }
    return out;
}
