// Pasted coefficients: rows and written-out polynomials, with either decimal separator, and what is refused.
#include "core/coefficient_text.h"

#include <gtest/gtest.h>

namespace {

using Error = PastedCoefficients::Error;

struct Case {
    const char* text;
    char32_t separator;
    Error error;
    bool polynomial;
    std::vector<std::string> texts; // or, for an error, the part named
};

} // namespace

TEST(CoefficientText, RowsAndPolynomials)
{
    const std::vector<Case> cases = {
        // Rows: tabs (a spreadsheet), semicolons, spaces, line ends; runs count once.
        {"1\t-2,5\t3e2\n", U',', Error::None, false, {"1", "-2,5", "3e2"}},
        {"1;2;3", U'.', Error::None, false, {"1", "2", "3"}},
        {"  4   5.5 \r\n", U'.', Error::None, false, {"4", "5.5"}},
        {"1;;2", U',', Error::None, false, {"1", "2"}},
        {"1E400", U'.', Error::None, false, {"1E400"}}, // a number beyond the range: the plot says so
        {"1,5\t2", U'.', Error::NotANumber, false, {"1,5"}},
        {"1 abc 2", U',', Error::NotANumber, false, {"abc"}},
        {" \t\n", U',', Error::Empty, false, {}},
        {"", U'.', Error::Empty, false, {}},
        // Polynomials, highest power first, every power filled.
        {"x^3 - 4x + 1", U',', Error::None, true, {"1", "0", "-4", "1"}},
        {"2x^2+0,5x-3", U',', Error::None, true, {"2", "0,5", "-3"}},
        {"-x^7 + 1", U'.', Error::None, true, {"-1", "0", "0", "0", "0", "0", "0", "1"}},
        {"1 + x", U'.', Error::None, true, {"1", "1"}},
        {"2*x^2 - 1.5e-3x", U'.', Error::None, true, {"2", "-1.5e-3", "0"}},
        {"3X", U'.', Error::None, true, {"3", "0"}},
        {"x^8", U'.', Error::PowerTooHigh, false, {"x^8"}},
        {"x^2 + 3x^2", U'.', Error::PowerTwice, false, {"+3x^2"}},
        {"2x^", U'.', Error::BadTerm, false, {"2x^"}},
        {"x^2 + + 1", U'.', Error::BadTerm, false, {"+"}},
        {"0,5x", U'.', Error::BadTerm, false, {"0,5x"}},
        {"xx", U'.', Error::BadTerm, false, {"xx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PastedCoefficients read = ReadPastedCoefficients(c.text, c.separator);
        EXPECT_EQ(read.error, c.error);
        if (c.error == Error::None) {
            EXPECT_EQ(read.polynomial, c.polynomial);
            EXPECT_EQ(read.texts, c.texts);
        } else if (!c.texts.empty()) {
            EXPECT_EQ(read.at, c.texts.front());
        }
    }
}

TEST(CoefficientText, RowForOtherPrograms)
{
    EXPECT_EQ(CoefficientRow({"1", "-2,5", ""}), "1\t-2,5\t\n");
    const PastedCoefficients back = ReadPastedCoefficients(CoefficientRow({"1", "-2,5", "3"}), U',');
    EXPECT_EQ(back.texts, (std::vector<std::string>{"1", "-2,5", "3"}));
}
