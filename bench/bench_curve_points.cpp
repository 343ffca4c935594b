// FindCurvePoints for degree 7, where the exact arithmetic has the most to do: typical
// coefficients, seven simple roots, and roots crowded into multiple or clustered ones.
// A chart redraw calls it once: it must stay far below a frame (16 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/curve_points.h"
#include "core/exact_polynomial.h"

namespace {

void Run(benchmark::State& state, const std::vector<double>& c, double from, double to)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCurvePoints(c, from, to));
}

// The walk benchmark's polynomial.
void Typical(benchmark::State& state)
{
    Run(state, {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61}, -10, 10);
}

// (x + 3)(x + 2)(x + 1) x (x - 1)(x - 2)(x - 3.5): seven roots, six turns.
void SevenRoots(benchmark::State& state)
{
    Run(state, {1, -0.5, -15.5, 2.5, 56.5, -2, -42, 0}, -10, 10);
}

// (x - 3)^7 expanded: one sevenfold root, no turn.
void SevenfoldRoot(benchmark::State& state)
{
    Run(state, {1, -21, 189, -945, 2835, -5103, 5103, -2187}, -10, 10);
}

// Chebyshev's T7 on [-1, 1]: seven roots, six turns and five inflections, all inside.
void Chebyshev7(benchmark::State& state)
{
    Run(state, {64, 0, -112, 0, 56, 0, -7, 0}, -1, 1);
}

// x^4 (x - 1)^3 + 2^-300: a root 2^-100 below 1, two at +-2^-75, turns crowded at 0 and 1.
void ClusteredRoots(benchmark::State& state)
{
    Run(state, {1, -3, 3, -1, 0, 0, 0, std::ldexp(1.0, -300)}, -10, 10);
}

// x^5 (x - 1)^2 - 2^-300: two roots 2^-150 either side of 1, both rounding to 1.
void RootsOneDoubleApart(benchmark::State& state)
{
    Run(state, {1, -2, 1, 0, 0, 0, 0, -std::ldexp(1.0, -300)}, -10, 10);
}

// Coefficients from 1E-300 to 1E300 over nearly the whole double range: the exact
// numbers run to thousands of bits; the worst the program meets.
void ExtremeCoefficients(benchmark::State& state)
{
    Run(state, {1e-300, 3e200, -2e100, 1, -5e-100, 7e-200, 1e-250, -1e300}, -1e308, 1e308);
}

void AreaSevenRoots(benchmark::State& state)
{
    const std::vector<double> c = {1, -0.5, -15.5, 2.5, 56.5, -2, -42, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(AbsoluteIntegral(c, -10, 10));
}

void IntegralTypical(benchmark::State& state)
{
    const std::vector<double> c = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactIntegral(c, -10, 10));
}

} // namespace

BENCHMARK(Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(SevenRoots)->Unit(benchmark::kMicrosecond);
BENCHMARK(SevenfoldRoot)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chebyshev7)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClusteredRoots)->Unit(benchmark::kMicrosecond);
BENCHMARK(RootsOneDoubleApart)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtremeCoefficients)->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaSevenRoots)->Unit(benchmark::kMicrosecond);
BENCHMARK(IntegralTypical)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
