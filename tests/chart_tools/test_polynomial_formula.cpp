// The legend's formulas: powers as superscripts, the minus sign, ones and zeros left out, the derivatives' coefficients.
#include "chart_tools/polynomial_formula.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

// Checks PolynomialFormula character for character against formulas written out by hand.
// Coefficients run from the highest power to the constant, so {1, 0, -4, 1} is x³ − 4x + 1, and
// order says how many times it is differentiated before writing. Each entry of kCases becomes one
// test of the parameterised suite, with the comma as decimal separator; a separate test at the end
// passes the point instead.
struct FormulaCase {
    const char* name;
    std::vector<double> c;
    int order;
    const char* formula;
};

class PolynomialFormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(PolynomialFormulaTest, WritesTheFormula)
{
    const FormulaCase& t = GetParam();
    EXPECT_EQ(PolynomialFormula(t.c, t.order, U','), t.formula);
}

// The expected coefficients can be worked out by hand: a term a·xⁿ differentiated twice has a·n·(n
// − 1), so 64x⁷ gives 64 · 7 · 6 = 2688 with x⁵.
const FormulaCase kCases[] = {
    {"cubic", {1, 0, -4, 1}, 0, "x³ − 4x + 1"},
    {"its slope", {1, 0, -4, 1}, 1, "3x² − 4"},
    {"its curvature", {1, 0, -4, 1}, 2, "6x"},
    {"leading minus", {-1, 2, 0}, 0, "−x² + 2x"},
    {"a lone constant", {0, 0, 5}, 0, "5"},
    {"the zero polynomial", {0, 0, 0}, 0, "0"},
    {"a constant's derivative", {7}, 1, "0"},
    {"beyond the degree", {1, 0, -4, 1}, 4, "0"},
    {"seven significant digits", {0.1, -1.2345678901}, 0, "0,1x − 1,234568"},
    {"degree 7, every power", {64, 0, -112, 0, 56, 0, -7, 0}, 0, "64x⁷ − 112x⁵ + 56x³ − 7x"},
    {"T7's second derivative", {64, 0, -112, 0, 56, 0, -7, 0}, 2, "2688x⁵ − 2240x³ + 336x"},
    {"scientific coefficient", {1.5e20, 0, 0}, 0, "1,5E20·x²"},
    {"a small coefficient", {-2.5e-7, 1}, 0, "−2,5E-7·x + 1"},
    // 42 times the largest double leaves the double range; the formula does not.
    {"a derivative beyond the double range", {DBL_MAX, 0, 0, 0, 0, 0, 0, 0}, 2, "7,550311E309·x⁵"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PolynomialFormulaTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FormulaCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // needs each name once, so two names must not differ in punctuation
                             // alone.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(PolynomialFormula, TakesTheSeparator)
{
    EXPECT_EQ(PolynomialFormula({0.5, -1.25}, 0, U'.'), "0.5x − 1.25");
}

} // namespace
