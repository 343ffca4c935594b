// Reading rows and written-out polynomials into coefficient texts.
#include "core/coefficient_text.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

#include <cctype>
#include <optional>

namespace {

bool IsBlank(char c)
{
    // Direct comparison depends on no locale and also takes negative char values, which isspace
    // does not allow.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The converted value is thrown away: what counts is whether StrToFloat raises EConvertError.
bool Reads(const std::string& text, char32_t separator)
{
    try {
        StrToFloat(text, separator);
        return true;
    } catch (const EConvertError&) {
        return false;
    } catch (const EOverflow&) {
        return true; // a number, if beyond the double range: the plot command says so
    }
}

// The texts stay empty, so a failure never hands back the cells or terms read before it.
PastedCoefficients Failure(PastedCoefficients::Error error, std::string_view at)
{
    PastedCoefficients result;
    result.error = error;
    result.at = std::string(at);
    return result;
}

PastedCoefficients ReadRow(std::string_view text, char32_t separator)
{
    PastedCoefficients result;
    std::string cell;
    // An empty cell counts as success, so runs of separators and those at either end add nothing:
    // "1;; 2" gives two texts. On failure the cell is left uncleared, because the caller reports
    // it.
    auto flush = [&]() -> bool {
        if (cell.empty())
            return true;
        if (!Reads(cell, separator))
            return false;
        result.texts.push_back(cell);
        cell.clear();
        return true;
    };
    for (char c : text) {
        if (IsBlank(c) || c == ';') {
            if (!flush())
                return Failure(PastedCoefficients::Error::NotANumber, cell);
        } else {
            cell += c;
        }
    }
    if (!flush())
        return Failure(PastedCoefficients::Error::NotANumber, cell);
    if (result.texts.empty())
        return Failure(PastedCoefficients::Error::Empty, {});
    return result;
}

PastedCoefficients ReadPolynomial(std::string_view text, char32_t separator)
{
    std::string compact; // without blanks: "2x^2+0,5x-3"
    for (char c : text)
        if (!IsBlank(c))
            compact += c;
    // Indexed by power. The optional tells a power not yet written from one written as 0, so
    // "0x+0x" is still caught as a power given twice.
    std::vector<std::optional<std::string>> byPower(kMaxDegree + 1);
    int degree = 0;
    std::size_t i = 0;
    while (i < compact.size()) {
        // One term: its sign, its number, x and its power.
        const std::size_t start = i;
        std::string sign;
        // A plus is dropped and a minus kept for the stored text; the first term may have neither.
        if (compact[i] == '+' || compact[i] == '-')
            sign = compact[i++] == '-' ? "-" : "";
        std::size_t end = i;
        // The term runs to the next sign that is not an exponent's: "2e-3x^2-1" gives "2e-3x^2"
        // first, and the loop resumes at "-1".
        while (end < compact.size() && compact[end] != '+' && compact[end] != '-') {
            // A sign right after an exponent's E belongs to the number.
            if ((compact[end] == 'e' || compact[end] == 'E') && end + 1 < compact.size() &&
                (compact[end + 1] == '+' || compact[end + 1] == '-'))
                ++end;
            ++end;
        }
        const std::string term = compact.substr(i, end - i);
        const std::string whole = compact.substr(start, end - start);
        i = end;
        // Two signs in a row or a sign at the very end leave nothing after the sign; the error
        // then shows the sign itself.
        if (term.empty())
            return Failure(PastedCoefficients::Error::BadTerm, whole);
        const std::size_t x = term.find_first_of("xX");
        // Without an x, find gives npos and substr takes the whole term, which stays at power 0.
        std::string number = term.substr(0, x);
        int power = 0;
        if (x != std::string::npos) {
            const std::string rest = term.substr(x + 1);
            if (rest.empty()) {
                // At most three digits may follow the caret, which keeps stoi within int. So
                // "x^999" goes on to be reported as PowerTooHigh, while "x^1000" is a BadTerm.
                power = 1;
            } else if (rest.size() >= 2 && rest[0] == '^' &&
                       rest.find_first_not_of("0123456789", 1) == std::string::npos && rest.size() <= 4) {
                power = std::stoi(rest.substr(1));
            } else {
                return Failure(PastedCoefficients::Error::BadTerm, whole);
            }
            if (!number.empty() && number.back() == '*')
                number.pop_back(); // "2*x"
            if (number.empty())
                number = "1";
        }
        if (number.empty() || !Reads(number, separator))
            return Failure(PastedCoefficients::Error::BadTerm, whole);
        // This has to come before the lookup below, since byPower ends at kMaxDegree.
        if (power > kMaxDegree)
            return Failure(PastedCoefficients::Error::PowerTooHigh, whole);
        if (byPower[static_cast<std::size_t>(power)])
            return Failure(PastedCoefficients::Error::PowerTwice, whole);
        byPower[static_cast<std::size_t>(power)] = sign + number;
        // The highest power written counts even with a zero coefficient: "0x^3+x" has degree 3 and
        // gives "0", "0", "1", "0".
        degree = std::max(degree, power);
    }
    if (compact.empty())
        return Failure(PastedCoefficients::Error::Empty, {});
    PastedCoefficients result;
    result.polynomial = true;
    // Powers not written become "0": "x^2-3" gives "1", "0", "-3".
    for (int power = degree; power >= 0; --power)
        result.texts.push_back(byPower[static_cast<std::size_t>(power)].value_or("0"));
    return result;
}

} // namespace

PastedCoefficients ReadPastedCoefficients(std::string_view text, char32_t decimalSeparator)
{
    // An x anywhere decides, so a lone "+3" is read as a row of one cell.
    if (text.find_first_of("xX") != std::string_view::npos)
        return ReadPolynomial(text, decimalSeparator);
    return ReadRow(text, decimalSeparator);
}

std::string CoefficientRow(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += '\t';
        row += cells[i];
    }
    return row + '\n';
}
