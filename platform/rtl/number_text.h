// Number text: the program's own conversions between texts and numbers.
// Independent of the C library's locale; the decimal separator is always a parameter.
#pragma once

#include <string>
#include <string_view>

// Reads a number: spaces skipped at both ends, optional sign, digits with at most
// one decimal separator, optional exponent. The value is rounded to the extended
// format and then held as a double.
// Raises EConvertError ("'<text>' is not a valid floating point value") for a text
// that is not a number or lies beyond the extended range, and EOverflow for a
// number beyond the double range.
double StrToFloat(std::string_view text, char32_t separator);

// Writes a number in the general format: 15 significant digits, fixed notation for
// 0.0001 <= |v| < 1E15, scientific otherwise ("1E-5", "1,5E20").
std::string FloatToStr(double value, char32_t separator);

// The same format with 1 to 17 significant digits: 17 tell any two doubles apart.
std::string FloatToStrDigits(double value, int significantDigits, char32_t separator);

// The same format for a decimal given by its digits: the value d1.d2d3... * 10^exponent.
// Trailing zeros are dropped; no digits, or only zeros, give "0".
std::string DecimalToStr(bool negative, std::string_view digits, int exponent, char32_t separator);

// The same format with the fewest significant digits that read back to the same
// double under round-to-nearest (as std::from_chars and other programs read them):
// for handing numbers to other programs without losing a bit.
std::string ShortestToStr(double value, char32_t separator);

// ShortestToStr written at at, which has room for kShortestRoom bytes and the
// separator (one character, at most 4 bytes); returns the end. For the tightest loops.
inline constexpr std::size_t kShortestRoom = 32;
char* WriteShortest(char* at, double value, std::string_view separatorUtf8);

// The power of ten of the first significant digit of a positive finite value, exactly:
// floor(log10(magnitude)) without the library's rounding of either.
int DecimalExponent(double magnitude);

// UTF-8 encoding of one character (the separator may lie outside ASCII).
std::string EncodeUtf8(char32_t character);
