// Writing a polynomial's formula with superscript powers.
#include "chart_tools/polynomial_formula.h"

#include "platform/rtl/number_text.h"

#include <cmath>

namespace {

constexpr int kFormulaDigits = 7;
const char* const kMinus = "\u2212";
const char* const kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                     "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

std::string Superscript(int power)
{
    std::string text;
    for (char digit : std::to_string(power))
        text += kSuperscripts[digit - '0'];
    return text;
}

// |coefficient| * factor to the formula's digits. The product may leave the double range
// (1E308 * 42): it is then formed on a value scaled down by a power of ten, whose
// inexact division costs nothing at 7 digits, and the power put back in the text.
std::string MagnitudeText(double coefficient, double factor, char32_t separator)
{
    const double magnitude = std::fabs(coefficient) * factor;
    if (std::isfinite(magnitude))
        return FloatToStrDigits(magnitude, kFormulaDigits, separator);
    constexpr int kShift = 100;
    const std::string scaled = FloatToStrDigits(std::fabs(coefficient) / 1e100 * factor, kFormulaDigits, U'.');
    std::string digits;
    std::size_t at = 0;
    for (; at < scaled.size() && scaled[at] != 'E'; ++at)
        if (scaled[at] != '.')
            digits += scaled[at];
    const int exponent = at < scaled.size() ? std::stoi(scaled.substr(at + 1)) : 0;
    return DecimalToStr(false, digits, exponent + kShift, separator);
}

} // namespace

std::string PolynomialFormula(const std::vector<double>& c, int order, char32_t separator)
{
    std::string formula;
    const int degree = static_cast<int>(c.size()) - 1;
    for (int i = 0; i <= degree; ++i) {
        const int power = degree - i;
        if (power < order || c[static_cast<std::size_t>(i)] == 0)
            continue;
        double factor = 1; // power! / (power - order)!
        for (int k = 0; k < order; ++k)
            factor *= power - k;
        const double coefficient = c[static_cast<std::size_t>(i)];
        const int shownPower = power - order;
        std::string term = MagnitudeText(coefficient, factor, separator);
        if (shownPower > 0) {
            if (term == "1")
                term.clear();
            else if (term.find('E') != std::string::npos)
                term += "\u00b7";
            term += "x";
            if (shownPower > 1)
                term += Superscript(shownPower);
        }
        const bool negative = coefficient < 0;
        if (formula.empty())
            formula = negative ? kMinus + term : term;
        else
            formula += (negative ? std::string(" ") + kMinus + " " : std::string(" + ")) + term;
    }
    return formula.empty() ? "0" : formula;
}
