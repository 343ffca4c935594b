// The polynomial (or a derivative of it) as a curve the chart's tools read: its value in the walk's own arithmetic, none beyond the double range.
#pragma once

#include <functional>
#include <optional>
#include <vector>

using CurveFunction = std::function<std::optional<double>(double)>;

// The derivative of that order (0: the polynomial itself, bit for bit the walk's values)
// of the polynomial with the coefficients c, highest power first.
CurveFunction PolynomialCurve(std::vector<double> c, int order = 0);
