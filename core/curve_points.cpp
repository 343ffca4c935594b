// Real roots and extrema of a polynomial, isolated through its chain of derivatives.
//
// Between two neighbouring real roots of q' the polynomial q is strictly monotonic,
// so it has at most one root there, found by bisection wherever its sign changes; a
// root of q' where q vanishes as well is a multiple root of q. Applied from the last
// derivative up, this finds every real root with its multiplicity, as long as the
// signs are right: they are taken in 113-bit arithmetic, where the doubles' products
// of degree 7 and below are close to exact. A companion-matrix solver (GSL's, Eigen's)
// cannot do this: it moves an m-fold root by about eps^(1/m), 1E-2 at m = 7, and
// cannot tell roots 1E-6 apart from a triple one.
#include "core/curve_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

#if LDBL_MANT_DIG >= 113
using Wide = long double;
#else
using Wide = __float128;
#endif

// Coefficients, highest power first, exact in Wide.
using Poly = std::vector<Wide>;

Wide Value(const Poly& q, double x)
{
    Wide y = 0;
    for (Wide c : q)
        y = y * x + c;
    return y;
}

Wide Value(const Poly& q, Wide x)
{
    Wide y = 0;
    for (Wide c : q)
        y = y * x + c;
    return y;
}

// What the terms add up to in magnitude: a value below a small share of it is zero as
// far as the arithmetic can tell.
Wide Magnitude(const Poly& q, double x)
{
    Wide sum = 0;
    const Wide ax = x < 0 ? -Wide(x) : Wide(x);
    for (Wide c : q)
        sum = sum * ax + (c < 0 ? -c : c);
    return sum;
}

// Zero within the evaluation's reach: about 2^-100 of the terms' size.
bool Vanishes(const Poly& q, double x)
{
    const Wide v = Value(q, x);
    const Wide reach = Magnitude(q, x) * Wide(std::ldexp(1.0, -100));
    return (v < 0 ? -v : v) <= reach;
}

int Sign(const Poly& q, double x)
{
    const Wide v = Value(q, x);
    return (v > 0) - (v < 0);
}

Poly Derivative(const Poly& q)
{
    Poly d;
    const std::size_t n = q.size() - 1;
    for (std::size_t j = 0; j < n; ++j)
        d.push_back(q[j] * Wide(n - j));
    return d;
}

// The double between a and b, halfway by value (never overflowing).
double Middle(double a, double b)
{
    return a / 2 + b / 2;
}

// The double nearest the root of q in (a, b), where q's sign at a and b differ and
// neither is zero.
double Bisect(const Poly& q, double a, double b)
{
    const int signA = Sign(q, a);
    for (;;) {
        const double m = Middle(a, b);
        if (m <= a || m >= b)
            break; // neighbours
        const int s = Sign(q, m);
        if (s == 0)
            return m;
        if (s == signA)
            a = m;
        else
            b = m;
    }
    // The true root lies on the side of the exact midpoint where the sign changes.
    const Wide half = (Wide(a) + Wide(b)) / 2;
    const Wide v = Value(q, half);
    if (v == 0)
        return a;
    return ((v > 0) - (v < 0)) == signA ? b : a;
}

struct Root {
    double x;
    int multiplicity;
};

// The distinct real roots of q in [lo, hi], in ascending order.
std::vector<Root> RealRoots(const Poly& q, double lo, double hi)
{
    if (q.size() <= 1)
        return {}; // a nonzero constant
    const std::vector<Root> turns = RealRoots(Derivative(q), lo, hi);
    std::vector<Root> roots;
    // Breakpoints: the ends and the turning points; q is monotonic between neighbours.
    std::vector<std::pair<double, int>> points; // x, and q's multiplicity there if it vanishes
    points.emplace_back(lo, 0);
    for (const Root& turn : turns)
        if (turn.x > lo && turn.x < hi)
            points.emplace_back(turn.x, Vanishes(q, turn.x) ? turn.multiplicity + 1 : 0);
    points.emplace_back(hi, 0);
    if (Sign(q, lo) == 0)
        points.front().second = 1;
    if (Sign(q, hi) == 0 && hi > lo)
        points.back().second = 1;

    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].second > 0 && (roots.empty() || roots.back().x != points[i].first))
            roots.push_back({points[i].first, points[i].second});
        if (i + 1 == points.size())
            break;
        const auto [a, rootAtA] = points[i];
        const auto [b, rootAtB] = points[i + 1];
        if (rootAtA > 0 || rootAtB > 0)
            continue; // monotonic from a root: no other root before the next turn
        const int sa = Sign(q, a);
        const int sb = Sign(q, b);
        if (sa != 0 && sb != 0 && sa != sb)
            roots.push_back({Bisect(q, a, b), 1});
    }
    return roots;
}

} // namespace

CurvePoints FindCurvePoints(const std::vector<double>& c, double from, double to)
{
    CurvePoints result;
    Poly p;
    for (double coefficient : c)
        if (!p.empty() || coefficient != 0)
            p.push_back(coefficient);
    if (p.empty()) {
        result.zeroPolynomial = true;
        return result;
    }
    if (!(from <= to) || !std::isfinite(from) || !std::isfinite(to))
        return result;

    for (const Root& root : RealRoots(p, from, to))
        result.points.push_back({CurvePoint::Kind::Root, root.x, 0.0, root.multiplicity});

    if (p.size() >= 3) {
        const Poly slope = Derivative(p);
        for (const Root& turn : RealRoots(slope, from, to)) {
            if (turn.multiplicity % 2 == 0)
                continue; // the slope keeps its sign: an inflection, not a turn
            // The first derivative beyond the slope's vanishing ones says which way it turns.
            Poly d = Derivative(slope);
            for (int k = 1; k < turn.multiplicity; ++k)
                d = Derivative(d);
            const bool minimum = Value(d, turn.x) > 0;
            try {
                const double y = PolynomialValue(c, turn.x);
                result.points.push_back(
                    {minimum ? CurvePoint::Kind::Minimum : CurvePoint::Kind::Maximum, turn.x, y, turn.multiplicity});
            } catch (const EOverflow&) {
                // beyond the double range: nothing to mark
            }
        }
    }
    // A double root that is also a turn: the root first.
    std::stable_sort(result.points.begin(), result.points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return result;
}
