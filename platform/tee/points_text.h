// A series' points as text for other programs: one point a line, X and Y each in the
// shortest text that reads back to the same double.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// The field separator that goes with a decimal separator in a CSV file: ";" where the
// decimal separator is a comma (as spreadsheets in such locales expect), "," otherwise.
char CsvFieldSeparator(char32_t decimalSeparator);

// The line end of the text the program gives other programs: CR LF on Windows, where
// Notepad and the clipboard's CF_UNICODETEXT expect it, LF elsewhere.
#if defined(_WIN32)
inline constexpr std::string_view kTextLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextLineEnd = "\n";
#endif

// Writes lines "x<field>y<lineEnd>" for points [0, count), numbers in the program's number
// text with the decimal separator, after the header line if it is not empty. lineEnd is
// one or two characters. The text
// goes to sink(data, size) a piece at a time, in order, so that millions of points
// never stand in memory twice; the pieces are formatted on every core. sink returns
// false to stop, and then so does this.
bool WritePoints(const double* xs, const double* ys, std::size_t count, char32_t decimalSeparator, char field,
                 std::string_view header, const std::function<bool(const char*, std::size_t)>& sink,
                 std::string_view lineEnd = kTextLineEnd);
// How many points WritePoints formats at once, a piece on each core: a caller that
// writes in slices of this many keeps every core busy.
std::size_t PointsPerRound();
