// Coefficients from outside the program: a row copied from a spreadsheet, or a polynomial written out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The highest degree the program plots.
inline constexpr int kMaxDegree = 7;

// What a pasted text gives: the cells' texts (each one the number text reads) and, for
// a polynomial, its degree with a text for every power, highest first.
struct PastedCoefficients {
    enum class Error {
        None,
        Empty,        // nothing but blanks
        NotANumber,   // a cell of the row (at) is no number in the number text
        BadTerm,      // a term of the polynomial (at) cannot be read
        PowerTooHigh, // a power above kMaxDegree
        PowerTwice,   // the same power written in two terms
    };
    Error error = Error::None;
    std::string at;                 // the part that could not be read
    bool polynomial = false;        // written out with x: texts has every power
    std::vector<std::string> texts; // a row's cells in order; a polynomial's from x^degree down to x^0
};

// A row: numbers separated by tabs, semicolons or spaces (runs of them count once, line
// ends are blanks), each read with the decimal separator. A polynomial, told by its x:
// terms such as "2x^2", "- 0,5x", "+3", "x^7" (a power without its number is 1), each
// power once, up to kMaxDegree. The texts are the numbers as written (with their sign),
// so that they read back to the very coefficients.
PastedCoefficients ReadPastedCoefficients(std::string_view text, char32_t decimalSeparator);

// The cells as one row for other programs: tab-separated, a line end after it.
std::string CoefficientRow(const std::vector<std::string>& cells);
