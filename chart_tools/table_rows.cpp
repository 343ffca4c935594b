// The table of values' rows and their text.
#include "chart_tools/table_rows.h"

#include "chart_tools/polynomial_curve.h"
#include "platform/rtl/number_text.h"

#include <cmath>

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

bool Reached(const TableRequest& request, std::size_t i)
{
    const double x = Unsnapped(request, i);
    return std::isfinite(x) && (x <= request.to || x - request.to <= Tolerance(request));
}

} // namespace

double RowAbscissa(const TableRequest& request, std::size_t i)
{
    const double x = Unsnapped(request, i);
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
                      std::string_view beyondRange)
{
    const std::string separatorUtf8 = EncodeUtf8(separator);
    std::string text;
    for (std::string_view name : kTableColumns) {
        if (!text.empty())
            text += field;
        text += name;
    }
    text += '\n';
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
        text += '\n';
    }
    return text;
}
