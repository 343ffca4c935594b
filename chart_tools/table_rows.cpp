// The table of values' rows and their text.
#include "chart_tools/table_rows.h"

#include "chart_tools/polynomial_curve.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

double Tolerance(const TableRequest& request)
{
    return request.step * 1e-9;
}

// from + i·step as one product and one sum, each rounded. Where the product alone leaves
// the double range (steps near 1E308) the sum may not: it is formed at half the scale,
// which rounds the same, and doubled back.
double Unsnapped(const TableRequest& request, std::size_t i)
{
    const double steps = static_cast<double>(i);
    const double product = steps * request.step;
    if (!std::isinf(product))
        return request.from + product;
    return 2 * (request.from / 2 + steps * (request.step / 2));
}

// A double's shortest text as an integer and a power of ten: "-1.2" is -12 × 10^-1.
struct Decimal {
    __int128 digits = 0;
    int exponent = 0;
};

Decimal DecimalOf(double value)
{
    const std::string text = ShortestToStr(value, U'.');
    Decimal decimal;
    bool negative = false;
    int afterPoint = -1;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        const char c = text[at];
        if (c == '-')
            negative = true;
        else if (c == '.')
            afterPoint = 0;
        else {
            decimal.digits = decimal.digits * 10 + (c - '0');
            if (afterPoint >= 0)
                ++afterPoint;
        }
    }
    decimal.exponent = (at < text.size() ? std::stoi(text.substr(at + 1)) : 0) - std::max(afterPoint, 0);
    if (negative)
        decimal.digits = -decimal.digits;
    return decimal;
}

// from + i·step in decimals, read as a typed number is: the row the user asks for by
// "od" -3 and "krok" 0,6 is at the double of -1,2, as the value panel reads it, not at
// -3 + 3·0.6 in doubles (-1.2000000000000002). Nothing where the decimals would not fit
// the integers (steps and starts of very different scales): the doubles' sum then.
std::optional<double> DecimalAbscissa(const TableRequest& request, std::size_t i)
{
    Decimal from = DecimalOf(request.from);
    const Decimal step = DecimalOf(request.step);
    if (from.digits == 0)
        from.exponent = step.exponent; // a zero of any scale
    const int exponent = std::min(from.exponent, step.exponent);
    const int fromShift = from.exponent - exponent;
    const int stepShift = step.exponent - exponent;
    // 17 digits a number, shifted and times i, within the integers' 38.
    const int rowDigits = static_cast<int>(std::to_string(i).size());
    if (17 + std::max(fromShift, stepShift + rowDigits) > 37)
        return std::nullopt;
    auto power = [](int n) {
        __int128 p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    const __int128 sum = from.digits * power(fromShift) + static_cast<__int128>(i) * step.digits * power(stepShift);
    const bool negative = sum < 0;
    unsigned __int128 magnitude = negative ? static_cast<unsigned __int128>(-sum) : static_cast<unsigned __int128>(sum);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    const std::string text = (negative ? "-" : "") + digits + "E" + std::to_string(exponent);
    try {
        return StrToFloat(text, U'.');
    } catch (const Exception&) {
        return std::nullopt; // beyond the double range
    }
}

bool Reached(const TableRequest& request, std::size_t i)
{
    const double x = Unsnapped(request, i);
    return std::isfinite(x) && (x <= request.to || x - request.to <= Tolerance(request));
}

} // namespace

double RowAbscissa(const TableRequest& request, std::size_t i)
{
    const double x = DecimalAbscissa(request, i).value_or(Unsnapped(request, i));
    return std::abs(x - request.to) <= Tolerance(request) ? request.to : x;
}

double RowsAsked(const TableRequest& request)
{
    if (!(request.step > 0) || !(request.from <= request.to))
        return 0;
    // Halved first, so that a span across the whole range stays finite.
    const double steps = std::floor((request.to / 2 - request.from / 2) / request.step * 2);
    if (!(steps < kExactCount))
        return steps + 1;
    // The estimate is off by a rounding or two; the rows' own abscissas decide.
    auto count = static_cast<std::size_t>(steps) + 1;
    while (count > 1 && !Reached(request, count - 1))
        --count;
    while (Reached(request, count))
        ++count;
    return static_cast<double>(count);
}

TableRows MakeTableRows(const std::vector<double>& c, const TableRequest& request, std::size_t most)
{
    TableRows rows;
    rows.asked = RowsAsked(request);
    const std::size_t count = rows.asked < static_cast<double>(most) ? static_cast<std::size_t>(rows.asked) : most;
    const CurveFunction curves[] = {PolynomialCurve(c, 0), PolynomialCurve(c, 1), PolynomialCurve(c, 2)};
    rows.x.resize(count);
    for (auto& column : rows.values)
        column.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = RowAbscissa(request, i);
        rows.x[i] = x;
        for (std::size_t order = 0; order < rows.values.size(); ++order)
            rows.values[order][i] = curves[order](x);
    }
    return rows;
}

std::string TableText(const TableRows& rows, const std::vector<std::size_t>& which, char32_t separator, char field,
                      std::string_view beyondRange, std::string_view lineEnd)
{
    const std::string separatorUtf8 = EncodeUtf8(separator);
    std::string text;
    for (std::string_view name : kTableColumns) {
        if (!text.empty())
            text += field;
        text += name;
    }
    text += lineEnd;
    // Four numbers and their separators a line, most far shorter than the longest.
    text.reserve(text.size() + which.size() * 80);
    char number[kShortestRoom + 4];
    for (std::size_t row : which) {
        text.append(number, WriteShortest(number, rows.x[row], separatorUtf8));
        for (const auto& column : rows.values) {
            text += field;
            if (const std::optional<double>& value = column[row])
                text.append(number, WriteShortest(number, *value, separatorUtf8));
            else
                text += beyondRange;
        }
        text += lineEnd;
    }
    return text;
}
