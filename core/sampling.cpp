// Powers, the step, the polynomial value and the walk's guard.
#include "core/sampling.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "core/arithmetic_paths.h"
#include "core/extended_ops.h"
#include "core/walk_kernel.h"
#include "platform/rtl/exceptions.h"

namespace {

// A stored result beyond the double range raises EOverflow instead of becoming infinite.
double Checked(double stored)
{
    if (std::isinf(stored)) [[unlikely]]
        ThrowOverflow();
    return stored;
}

} // namespace

double Power(int k, double base)
{
    double r = 1.0;
    if (k != 0) {
        if (base == 0.0) {
            r = 0.0;
        } else {
            const long long count = std::llabs(static_cast<long long>(k));
            for (long long i = 1; i <= count; ++i)
                r = Checked(extended_ops::StoredProduct(base, r));
        }
    }
    if (k < 0) {
        if (r == 0.0)
            throw EZeroDivide();
        r = Checked(SoftStoredReciprocal(r));
    }
    return r;
}

double StepFromAccuracy(int p)
{
    return Power(-p, 10.0);
}

double PolynomialValue(const std::vector<double>& c, double x)
{
    double y = 0.0;
    const int n = static_cast<int>(c.size()) - 1;
    for (int j = 0; j <= n; ++j)
        y = Checked(extended_ops::StoredProductSum(Power(n - j, x), c[j], y));
    return y;
}

namespace {

[[noreturn]] void RefuseWalk()
{
    throw EWalkRefused("walk refused: too many points, or a step that cannot advance");
}

// The spacing of doubles just above magnitude m (the largest on the walk).
double SpacingAt(double m)
{
    if (m >= DBL_MAX)
        return std::ldexp(1.0, DBL_MAX_EXP - DBL_MANT_DIG);
    if (m < DBL_MIN)
        return std::ldexp(1.0, DBL_MIN_EXP - DBL_MANT_DIG);
    int exponent = 0;
    std::frexp(m, &exponent);
    return std::ldexp(1.0, exponent - DBL_MANT_DIG);
}

// (bound - start) / step, from the span in 64 bits: it may be beyond the double range
// where the quotient is not.
double StepsToBound(const detail::WalkBound& bound, double start, double step)
{
    const SoftExtended span = ExtendedSum(bound.exact, SoftExtended::FromDouble(-start));
    if (span.IsZero())
        return 0;
    int stepExponent = 0;
    const double stepFraction = std::frexp(step, &stepExponent);
    const double spanFraction = std::ldexp(static_cast<double>(span.significand), -64);
    return std::ldexp(spanFraction / stepFraction, span.exponent + 64 - stepExponent);
}

// Walks X alone, exactly as the plot will, and returns the points it emits.
std::size_t SimulateWalk(double start, const detail::WalkBound& bound, double step)
{
    const std::size_t points =
        detail::CountPointsOf(CurrentArithmeticPath())(start, bound, step, static_cast<std::size_t>(MaxWalkPoints()));
    if (points == detail::kRefusedCount)
        RefuseWalk();
    return points;
}

} // namespace

WalkPlan CheckWalk(double start, double end, double step)
{
    const detail::WalkBound bound = detail::BoundOf(end, step);
    if (!bound.Admits(start))
        return WalkPlan(start, end, step, 0); // not a single point
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step) || !(step > 0))
        RefuseWalk(); // X could never pass the bound

    // The estimate's margins are far wider than its rounding.
    const double steps = StepsToBound(bound, start, step);
    const double limit = MaxWalkPoints();
    // Every advance of X is at most about twice the step (X + step rounds to the
    // nearest double, or X stays put), so this many steps means too many points or none
    // that advance.
    if (steps > 2.5 * limit)
        RefuseWalk();

    const double largest = std::fmax(std::fabs(start), std::fabs(bound.nearest));
    const double spacing = SpacingAt(largest);
    if (step >= std::ldexp(spacing, 20)) {
        // Each advance differs from the step by at most the spacing, so the
        // accumulated abscissas drift from start + i * step by only a few steps.
        const double estimate = std::floor(steps) + 1;
        const double margin = steps * (spacing / step) + 2;
        if (estimate + margin <= limit)
            return WalkPlan(start, end, step, static_cast<std::size_t>(estimate + margin));
        if (estimate - margin > limit)
            RefuseWalk();
    }
    // Close to the limit, or a step near the spacing of the doubles: count exactly.
    return WalkPlan(start, end, step, SimulateWalk(start, bound, step));
}

namespace detail {

double FillWalkBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block)
{
    return FillBlockOf(CurrentArithmeticPath())(c.data(), c.size() - 1, x, bound, step, block);
}

} // namespace detail
