// Exact signs and integrals over the dyadic rationals the doubles are.
#include "core/exact_polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/exact_arithmetic.h"
#include "core/exact_roots.h"

namespace {

using exact::Dyadic;
using exact::Integer;

// 840 = lcm(1, ..., 8): with it every term's 1/(k+1) is an integer factor.
constexpr unsigned kDenominator = 840;

bool AllFinite(const std::vector<double>& c)
{
    return std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); });
}

// The integral from a to b as n * 2^e / 840.
struct Scaled {
    Integer n;
    std::int64_t e = 0;
};

// Writes both bounds as integers over one power of two, so each term is an integer times a power
// of two and the terms add without rounding. For x from 0 to 1 the result n * 2^e is 840 / 2 =
// 420, which over 840 is 1/2.
Scaled IntegralScaled(const std::vector<double>& c, double a, double b)
{
    const Dyadic da = exact::DyadicOf(a);
    const Dyadic db = exact::DyadicOf(b);
    if (da.m == 0 && db.m == 0)
        return {};
    // a = ia 2^e, b = ib 2^e over the smaller exponent.
    const int e = da.m == 0 ? db.e : (db.m == 0 ? da.e : std::min(da.e, db.e));
    // A zero bound skips the shift: its own exponent had no part in choosing e, so the difference
    // could be negative.
    const Integer ia = da.m == 0 ? Integer(0) : Integer(da.m << (da.e - e));
    const Integer ib = db.m == 0 ? Integer(0) : Integer(db.m << (db.e - e));
    const int n = static_cast<int>(c.size()) - 1;
    std::vector<std::pair<Integer, std::int64_t>> terms;
    Integer pa = ia;
    Integer pb = ib;
    for (int k = 0; k <= n; ++k) { // c[n - k] x^k integrates to c (b^(k+1) - a^(k+1)) / (k+1)
        const double coefficient = c[n - k];
        if (coefficient != 0) {
            const Dyadic dc = exact::DyadicOf(coefficient);
            // The division by k + 1 is exact for every k up to 7, so c may hold at most eight
            // coefficients; at k = 8, 840 / 9 would truncate.
            terms.emplace_back(dc.m * (kDenominator / (k + 1)) * (pb - pa),
                               std::int64_t{dc.e} + std::int64_t{e} * (k + 1));
        }
        // The powers advance even past a zero coefficient, so that pa and pb are ia^(k+1) and
        // ib^(k+1) at the top of each pass.
        pa *= ia;
        pb *= ib;
    }
    if (terms.empty())
        return {};
    // Aligning to the smallest exponent makes every shift below a left shift, which drops no bits.
    std::int64_t lowest = terms.front().second;
    for (const auto& term : terms)
        lowest = std::min(lowest, term.second);
    Scaled sum{0, lowest};
    for (const auto& [value, exponent] : terms)
        sum.n += value << static_cast<unsigned>(exponent - lowest);
    return sum;
}

} // namespace

int ExactSign(const std::vector<double>& c, double x)
{
    if (!std::isfinite(x) || !AllFinite(c))
        throw std::domain_error("ExactSign: a value that is not finite");
    const exact::Coefficients a = exact::IntegerCoefficients(c);
    if (a.empty())
        return 0;
    return exact::Polynomial(a).SignAt(x);
}

std::optional<double> ExactIntegral(const std::vector<double>& c, double a, double b)
{
    // Checked first, since DyadicOf takes only finite values.
    if (!std::isfinite(a) || !std::isfinite(b) || !AllFinite(c))
        return std::nullopt;
    const Scaled integral = IntegralScaled(c, a, b);
    return exact::RoundToDouble(integral.n, kDenominator, integral.e);
}

std::optional<double> AbsoluteIntegral(const std::vector<double>& c, double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !AllFinite(c))
        return std::nullopt;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const exact::Coefficients p = exact::IntegerCoefficients(c);
    // Between neighbouring breaks p keeps its sign (up to the rounding of the roots).
    std::vector<double> breaks{lo};
    // A constant never changes sign, and RootsIn expects a nonconstant polynomial.
    if (exact::Degree(p) >= 1)
        for (const exact::RootAt& root : exact::RootsIn(p, lo, hi).roots)
            if (root.x > lo && root.x < hi)
                breaks.push_back(root.x);
    // RootsIn gives its roots in ascending order, so breaks is sorted without further work.
    breaks.push_back(hi);
    std::vector<Scaled> pieces;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        Scaled piece = IntegralScaled(c, breaks[i], breaks[i + 1]);
        if (piece.n != 0)
            pieces.push_back(std::move(piece));
    }
    if (pieces.empty())
        return 0.0;
    std::int64_t lowest = pieces.front().e;
    for (const Scaled& piece : pieces)
        lowest = std::min(lowest, piece.e);
    Integer sum = 0;
    // Each magnitude is taken before adding, so pieces of opposite sign cannot cancel: x over [-1,
    // 1] splits at 0 into -420 and 420 over 840, and the sum is 1, not 0.
    for (const Scaled& piece : pieces)
        sum += Integer(abs(piece.n)) << static_cast<unsigned>(piece.e - lowest);
    return exact::RoundToDouble(sum, kDenominator, lowest);
}
