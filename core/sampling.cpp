// Powers, the step, the polynomial value and the walk's guard.
#include "core/sampling.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/exceptions.h"

double Power(int k, double base)
{
    double r = 1.0;
    if (k != 0) {
        if (base == 0.0) {
            r = 0.0;
        } else {
            const long long count = std::llabs(static_cast<long long>(k));
            for (long long i = 1; i <= count; ++i)
                r = StoreDouble(static_cast<Extended>(base) * r);
        }
    }
    if (k < 0) {
        if (r == 0.0)
            throw EZeroDivide();
        r = StoreDouble(1.0L / r);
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
        y = StoreDouble(static_cast<Extended>(Power(n - j, x)) * c[j] + y);
    return y;
}

namespace {

[[noreturn]] void RefuseWalk()
{
    throw EWalkRefused("Zbyt wiele punktow wykresu. Zmniejsz dokladnosc lub przedzial.");
}

// The spacing of doubles just above magnitude m (the largest on the walk).
Extended SpacingAt(Extended m)
{
    if (m >= DBL_MAX)
        return std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG);
    if (m < DBL_MIN)
        return std::ldexp(1.0L, DBL_MIN_EXP - DBL_MANT_DIG);
    int exponent = 0;
    std::frexp(m, &exponent);
    return std::ldexp(1.0L, exponent - DBL_MANT_DIG);
}

// Walks X alone, exactly as the plot will, counting the points.
void SimulateWalk(double start, Extended bound, double step)
{
    double points = 0;
    for (double x = start; bound >= x;) {
        if (++points > kMaxWalkPoints)
            RefuseWalk();
        const double next = static_cast<double>(static_cast<Extended>(x) + step);
        if (std::isinf(next))
            return; // the walk itself stops here with its overflow
        if (next == x)
            RefuseWalk();
        x = next;
    }
}

} // namespace

void CheckWalk(double start, double end, double step)
{
    const Extended bound = static_cast<Extended>(end) + step;
    if (!(bound >= start))
        return; // not a single point
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step) || !(step > 0))
        RefuseWalk(); // X could never pass the bound

    const Extended steps = (bound - start) / step;
    // Every advance of X is at most about twice the step (X + step rounds to the
    // nearest double, or X stays put), so this many steps means too many points or none
    // that advance.
    if (steps > 2.5 * kMaxWalkPoints)
        RefuseWalk();

    const Extended largest = std::fmax(std::fabs(static_cast<Extended>(start)), std::fabs(bound));
    const Extended spacing = SpacingAt(largest);
    if (step >= std::ldexp(spacing, 20)) {
        // Each advance differs from the step by at most the spacing, so the
        // accumulated abscissas drift from start + i * step by only a few steps.
        const Extended estimate = std::floor(steps) + 1;
        const Extended margin = steps * (spacing / step) + 2;
        if (estimate + margin <= kMaxWalkPoints)
            return;
        if (estimate - margin > kMaxWalkPoints)
            RefuseWalk();
    }
    // Close to the limit, or a step near the spacing of the doubles: count exactly.
    SimulateWalk(start, bound, step);
}

namespace detail {

namespace {

double Round(Extended value)
{
    return static_cast<double>(value);
}

// The polynomial at Lanes abscissas side by side, so that their dependency chains
// overlap. Powers are chained, x^k = x * x^(k-1) stored at each step: the bits Power
// gives. Overflow is left for the caller to see in the result: once a stored power or
// partial sum is infinite, the value stays infinite or NaN to the end.
template <std::size_t Lanes, std::size_t n>
void EvaluateLanes(const double* c, const double* x, double* y)
{
    double base[Lanes];
    double power[n + 1][Lanes];
    for (std::size_t l = 0; l < Lanes; ++l) {
        base[l] = x[l] == 0.0 ? 0.0 : x[l]; // a zero base gives +0 powers, even from -0
        power[0][l] = 1.0;
    }
    for (std::size_t k = 1; k <= n; ++k)
        for (std::size_t l = 0; l < Lanes; ++l)
            power[k][l] = Round(static_cast<Extended>(base[l]) * power[k - 1][l]);
    double sum[Lanes];
    for (std::size_t l = 0; l < Lanes; ++l)
        sum[l] = 0.0;
    for (std::size_t j = 0; j <= n; ++j)
        for (std::size_t l = 0; l < Lanes; ++l)
            sum[l] = Round(static_cast<Extended>(power[n - j][l]) * c[j] + sum[l]);
    for (std::size_t l = 0; l < Lanes; ++l)
        y[l] = sum[l];
}

template <std::size_t n>
void EvaluateDegree(const double* c, const double* xs, double* ys, std::size_t count)
{
    constexpr std::size_t kLanes = 8;
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes)
        EvaluateLanes<kLanes, n>(c, xs + i, ys + i);
    for (; i < count; ++i)
        EvaluateLanes<1, n>(c, xs + i, ys + i);
}

void Evaluate(const std::vector<double>& c, const double* xs, double* ys, std::size_t count)
{
    switch (c.size() - 1) {
    case 0: return EvaluateDegree<0>(c.data(), xs, ys, count);
    case 1: return EvaluateDegree<1>(c.data(), xs, ys, count);
    case 2: return EvaluateDegree<2>(c.data(), xs, ys, count);
    case 3: return EvaluateDegree<3>(c.data(), xs, ys, count);
    case 4: return EvaluateDegree<4>(c.data(), xs, ys, count);
    case 5: return EvaluateDegree<5>(c.data(), xs, ys, count);
    case 6: return EvaluateDegree<6>(c.data(), xs, ys, count);
    case 7: return EvaluateDegree<7>(c.data(), xs, ys, count);
    }
}

} // namespace

double FillWalkBlock(const std::vector<double>& c, double x, Extended bound, double step, WalkBlock& block)
{
    std::size_t m = 0;
    bool abscissaOverflow = false;
    block.done = false;
    while (m < WalkBlock::kCapacity) {
        if (!(bound >= x)) {
            block.done = true;
            break;
        }
        block.xs[m++] = x;
        const double next = Round(static_cast<Extended>(x) + step);
        if (std::isinf(next)) {
            abscissaOverflow = true; // raised after this point, as X advances
            break;
        }
        x = next;
    }

    block.count = m;
    block.overflow = abscissaOverflow;
    Evaluate(c, block.xs, block.ys, m);
    for (std::size_t i = 0; i < m; ++i) {
        if (!std::isfinite(block.ys[i])) {
            block.count = i;
            block.overflow = true;
            break;
        }
    }
    block.done = block.done || block.overflow;
    return x;
}

} // namespace detail
