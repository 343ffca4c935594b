// Real roots, extrema and inflections of a polynomial, proven in exact arithmetic.
//
// The doubles c are a big-integer polynomial up to a power of two. Its square-free
// factors (Yun's algorithm, exact gcds) give every root its true multiplicity; Sturm's
// chain of each factor counts and isolates its real roots over the ordered doubles; the
// exact sign at the midpoint of the two doubles around a root says which is nearer. The
// extrema are the roots of the derivative's factors of odd multiplicity, and the sign of
// their product just above a root says which way the curve turns; the inflections are
// the same of the second derivative. Floating evaluation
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

// A point where a derivative d changes sign.
struct SignChange {
    double x;         // the double nearest it, ties to even
    int multiplicity; // of that root of d
    int after;        // d's sign just above it
};

// The sign changes of d (not constant) in [from, to]: the roots of its square-free
// factors of odd multiplicity, ascending, each once even where several round to one
// double. The even factors are left out, since d keeps its sign through them.
std::vector<SignChange> SignChanges(const Coefficients& d, double from, double to)
{
    std::vector<exact::Factor> odd;
    for (exact::Factor& factor : exact::SquareFreeFactors(d))
        if (factor.multiplicity % 2 == 1)
            odd.push_back(std::move(factor));
    if (odd.empty())
        return {};
    // changes has d's sign wherever d is not zero: the factors are taken with positive
    // leading coefficients, the even powers are squares.
    Coefficients changes = {exact::Integer(d.back() < 0 ? -1 : 1)};
    for (const exact::Factor& factor : odd)
        changes = exact::Product(changes, factor.g);
    const exact::SturmChain chain(changes);
    std::vector<exact::SturmChain> oddChains;
    if (odd.size() > 1)
        for (const exact::Factor& factor : odd)
            oddChains.emplace_back(factor.g);

    std::vector<SignChange> found;
    for (const exact::IsolatedRoot& root : exact::IsolateRoots(chain, from, to)) {
        int multiplicity = odd.front().multiplicity;
        for (std::size_t i = 0; i < oddChains.size(); ++i) {
            const bool here = root.exact ? exact::ExactSignAt(odd[i].g, root.at) == 0
                                         : oddChains[i].Variations(root.lo) - oddChains[i].Variations(root.hi) == 1;
            if (here)
                multiplicity = odd[i].multiplicity;
        }
        found.push_back({root.x, multiplicity, root.after});
    }
    return found;
}

// The sign changes of d as points of kind kindOf(sign just above); points of one kind
// that round to one double are one point, with the larger multiplicity.
template <typename KindOf>
void AddSignChanges(const std::vector<double>& c, const Coefficients& d, double from, double to, KindOf kindOf,
                    CurvePoints& result)
{
    std::vector<CurvePoint> found;
    for (const SignChange& change : SignChanges(d, from, to)) {
        const CurvePoint::Kind kind = kindOf(change.after);
        if (!found.empty() && found.back().x == change.x && found.back().kind == kind) {
            found.back().multiplicity = std::max(found.back().multiplicity, change.multiplicity);
            continue;
        }
        try {
            found.push_back({kind, change.x, PolynomialValue(c, change.x), change.multiplicity});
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
    const Coefficients slope = exact::Derivative(p);
    if (exact::Degree(p) >= 2) // the slope rising through zero is a minimum
        AddSignChanges(
            c, slope, from, to,
            [](int after) { return after > 0 ? CurvePoint::Kind::Minimum : CurvePoint::Kind::Maximum; }, result);
    // Concave to convex or the reverse alike: one kind, so that neighbours of either
    // direction that round to one double are one point.
    if (exact::Degree(p) >= 3)
        AddSignChanges(
            c, exact::Derivative(slope), from, to, [](int) { return CurvePoint::Kind::Inflection; }, result);
    // Points at one double keep the order they were added in: root, turn, inflection.
    std::stable_sort(result.points.begin(), result.points.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return result;
}
