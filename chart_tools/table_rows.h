// The rows of the table of values, worked out without Qt: x = od + i·krok up to "do", and p, p′ and p″ at each.
#pragma once

#include "platform/tee/points_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A typed request: from ("od"), to ("do") and the step ("krok"). Only a positive step
// and from ≤ to make rows; the table refuses the rest before it gets here.
struct TableRequest {
    double from;
    double to;
    double step;
};

// The columns' names, in the table's header, its copies and its CSV files.
inline constexpr std::array<std::string_view, 4> kTableColumns = {"x", "p(x)", "p′(x)", "p″(x)"};

struct TableRows {
    // The most rows a table holds: enough to read a curve by, and a copy of them all is
    // some 6 MB of text. A finer step is asked to be larger instead.
    static constexpr std::size_t kMost = 100'000;

    std::vector<double> x;
    // p, p′ and p″ at each x, nothing where the double range does not hold the value.
    std::array<std::vector<std::optional<double>>, 3> values;
    // How many rows the request reaches (more than x holds when it was cut), exact below
    // kExactCount, a double's estimate above.
    double asked = 0;

    std::size_t Size() const { return x.size(); }
};

// Below this a count of rows is exact, its rows' indices held exactly by doubles with room
// to spare; from here on it is an estimate, which is all a "zwiększ krok" needs.
inline constexpr double kExactCount = 1e15;

// The i-th abscissa: the decimal from + i·step of their shortest texts, read as the
// program reads a typed number (so "od" -3 by 0,6 gives the double of -1,2, as typing -1,2
// into the value panel does); where those decimals do not fit 128-bit integers, from +
// i·step in doubles, each rounded once (not a running sum, whose errors would pile up).
// Exactly "to" where it lies within the tolerance of it.
double RowAbscissa(const TableRequest& request, std::size_t i);
// How many rows the request reaches: the i = 0, 1, … whose from + i·step is at most
// to + step·1e-9, the tolerance that lets ten steps of a decimal step (0,1, whose
// double is not a tenth) arrive at "to".
double RowsAsked(const TableRequest& request);
// The rows of the polynomial with the coefficients c (highest power first), at most
// `most` of them; its values as the value panel computes them, p bit for bit the walk's.
TableRows MakeTableRows(const std::vector<double>& c, const TableRequest& request, std::size_t most = TableRows::kMost);

// The header line (kTableColumns, field-separated) and then the rows named by
// `which`, a line each ending in lineEnd (the system's, as the points' lines), every number
// in the shortest text that reads back to it with the decimal separator, and beyondRange
// where there is no value. UTF-8.
std::string TableText(const TableRows& rows, const std::vector<std::size_t>& which, char32_t separator, char field,
                      std::string_view beyondRange, std::string_view lineEnd = kTextLineEnd);
