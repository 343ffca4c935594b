// Real roots and extrema of a polynomial, proven in exact arithmetic.
//
// The doubles c are a big-integer polynomial up to a power of two. Its square-free
// factors (Yun's algorithm, exact gcds) give every root its true multiplicity; Sturm's
// chain of each factor counts and isolates its real roots over the ordered doubles; the
// exact sign at the midpoint of the two doubles around a root says which is nearer. The
// extrema are the roots of the derivative's factors of odd multiplicity, and the sign of
// their product just above a root says which way the curve turns. Floating evaluation
// takes part only where its error bound proves the sign. (A tolerance on a 113-bit
// value, as before, calls roots 1E-20 apart one double root and misjudges signs near a
// cluster of roots at large magnitude.)
#include "core/curve_points.h"

#include <algorithm>
#include <cmath>

#include "core/exact_arithmetic.h"
#include "core/exact_roots.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

using exact::Coefficients;

void AddExtrema(const std::vector<double>& c, const Coefficients& p, double from, double to, CurvePoints& result)
{
    const Coefficients slope = exact::Derivative(p);
    std::vector<exact::Factor> odd;
    for (exact::Factor& factor : exact::SquareFreeFactors(slope))
        if (factor.multiplicity % 2 == 1)
            odd.push_back(std::move(factor));
    if (odd.empty())
        return; // the slope keeps its sign: inflections, no turns
    // turns has the slope's sign wherever the slope is not zero: the factors are taken
    // with positive leading coefficients, the even powers are squares.
    Coefficients turns = {exact::Integer(slope.back() < 0 ? -1 : 1)};
    for (const exact::Factor& factor : odd)
        turns = exact::Product(turns, factor.g);
    const exact::SturmChain chain(turns);
    std::vector<exact::SturmChain> oddChains;
    if (odd.size() > 1)
        for (const exact::Factor& factor : odd)
            oddChains.emplace_back(factor.g);

    std::vector<CurvePoint> found;
    for (const exact::IsolatedRoot& turn : exact::IsolateRoots(chain, from, to)) {
        int multiplicity = odd.front().multiplicity;
        for (std::size_t i = 0; i < oddChains.size(); ++i) {
            const bool here = turn.exact ? exact::ExactSignAt(odd[i].g, turn.at) == 0
                                         : oddChains[i].Variations(turn.lo) - oddChains[i].Variations(turn.hi) == 1;
            if (here)
                multiplicity = odd[i].multiplicity;
        }
        const CurvePoint::Kind kind = turn.after > 0 ? CurvePoint::Kind::Minimum : CurvePoint::Kind::Maximum;
        if (!found.empty() && found.back().x == turn.x && found.back().kind == kind) {
            found.back().multiplicity = std::max(found.back().multiplicity, multiplicity);
            continue;
        }
        try {
            found.push_back({kind, turn.x, PolynomialValue(c, turn.x), multiplicity});
        } catch (const EOverflow&) {
            // beyond the double range: nothing to mark
        }
    }
    result.points.insert(result.points.end(), found.begin(), found.end());
}

} // namespace

CurvePoints FindCurvePoints(const std::vector<double>& c, double from, double to)
{
    CurvePoints result;
    if (std::all_of(c.begin(), c.end(), [](double x) { return x == 0; })) {
        result.zeroPolynomial = true;
        return result;
    }
    if (!(from <= to) || !std::isfinite(from) || !std::isfinite(to) ||
        !std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); }))
        return result;

    const Coefficients p = exact::IntegerCoefficients(c);
    if (exact::Degree(p) < 1)
        return result;
    const exact::ProvenRoots roots = exact::RootsIn(p, from, to);
    result.rootCount = roots.count;
    for (const exact::RootAt& root : roots.roots)
        result.points.push_back({CurvePoint::Kind::Root, root.x, 0.0, root.multiplicity});
    if (exact::Degree(p) >= 2)
        AddExtrema(c, p, from, to, result);
    // A double root that is also a turn: the root first.
    std::stable_sort(result.points.begin(), result.points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return result;
}
