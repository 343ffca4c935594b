// The walk's block on the x87 itself: every product and sum formed in long double, the
// 80-bit extended format, and rounded to a double where it is stored. The reference the
// emulating kernels are held to, built where the compiler has the format.
#include "core/arithmetic_paths.h"
#include "core/walk_kernel.h"

#if KRZYWNIK_HAS_X87

#include <cmath>
#include <cstddef>

namespace detail::walk_x87 {

namespace {

using Extended = long double;

double Round(Extended value)
{
    return static_cast<double>(value);
}

// The polynomial at Lanes abscissas side by side, so that their dependency chains
// overlap. Overflow is left for the caller to see in the result: once a stored power or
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

} // namespace

void Evaluate(const double* c, std::size_t degree, const double* xs, double* ys, std::size_t count)
{
    switch (degree) {
    case 0: return EvaluateDegree<0>(c, xs, ys, count);
    case 1: return EvaluateDegree<1>(c, xs, ys, count);
    case 2: return EvaluateDegree<2>(c, xs, ys, count);
    case 3: return EvaluateDegree<3>(c, xs, ys, count);
    case 4: return EvaluateDegree<4>(c, xs, ys, count);
    case 5: return EvaluateDegree<5>(c, xs, ys, count);
    case 6: return EvaluateDegree<6>(c, xs, ys, count);
    default: return EvaluateDegree<7>(c, xs, ys, count);
    }
}

double FillBlock(const double* c, std::size_t degree, double x, const WalkBound& walkBound, double step,
                 WalkBlock& block)
{
    const Extended bound = static_cast<Extended>(walkBound.end) + walkBound.step;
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
    Evaluate(c, degree, block.xs, block.ys, m);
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

std::size_t CountPoints(double start, const WalkBound& walkBound, double step, std::size_t limit)
{
    const Extended bound = static_cast<Extended>(walkBound.end) + walkBound.step;
    std::size_t points = 0;
    for (double x = start; bound >= x;) {
        if (++points > limit)
            return kRefusedCount;
        const double next = Round(static_cast<Extended>(x) + step);
        if (std::isinf(next))
            break; // the walk itself stops here with its overflow
        if (next == x)
            return kRefusedCount;
        x = next;
    }
    return points;
}

} // namespace detail::walk_x87

#endif
