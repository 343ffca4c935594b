// The walk of a degree-7 polynomial, per point, on each arithmetic path the machine runs,
// beside a plain double Horner loop as the floor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/arithmetic_paths.h"
#include "core/parallel_walk.h"
#include "core/sampling.h"

namespace {

// Each benchmark takes its walk plan from CheckWalk before running it, except the plain loop,
// which steps x itself, and the guard benchmark, which times CheckWalk alone. The walks add up the
// points they cover across iterations and turn the total into time per point. The arithmetic path
// and the thread count are settings that outlive a benchmark, so the functions that change them
// set them again before returning. main registers everything at run time, because the available
// paths are known only then.
const std::vector<double> kCoefficients = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};
constexpr double kStart = -10;
constexpr double kEnd = 10;
constexpr double kStep = 1e-5; // 2,000,001 points

void WalkDegree7(benchmark::State& state, ArithmeticPath path)
{
    const ArithmeticPath saved = CurrentArithmeticPath();
    UseArithmeticPath(path);
    const WalkPlan plan = CheckWalk(kStart, kEnd, kStep);
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        WalkBlocks(kCoefficients, plan, [&](const double* xs, const double* ys, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                sum += ys[i];
            // The sum reads only ys, so xs is passed on separately to make the abscissas count as
            // used.
            benchmark::DoNotOptimize(xs);
        });
        benchmark::DoNotOptimize(sum);
        // A fixed count that goes with kStart, kEnd and kStep; changing any of them means changing
        // it here and in PlainHorner.
        points += 2'000'001;
    }
    UseArithmeticPath(saved);
    // The inverted rate is seconds per point: 2,000,001 points in 4 ms give about 2e-9, shown with
    // an n suffix.
    state.counters["ns/point"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The guard alone: it walks X exactly near the limit of points.
void GuardAtTheLimit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckWalk(0, 9'999'998 * 0.1, 0.1).MaxPoints());
}

// The walk on a number of threads into storage already touched (as a repeat plot's),
// over 20,000,001 points (p = 6 on -10..10).
void WalkOnThreads(benchmark::State& state)
{
    SetWalkThreads(static_cast<unsigned>(state.range(0)));
    const WalkPlan plan = CheckWalk(kStart, kEnd, 1e-6);
    // The vectors zero their elements here, so the first touch of the memory falls outside the
    // timed loop.
    std::vector<double> xs(plan.MaxPoints()), ys(plan.MaxPoints());
    double points = 0;
    for (auto _ : state) {
        const WalkResult result = WalkInto(kCoefficients, plan, xs.data(), ys.data());
        benchmark::DoNotOptimize(result.count);
        points += static_cast<double>(result.count);
    }
    SetWalkThreads(0);
    state.counters["ns/point"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The abscissas' chain alone, which the walk forms on one thread whatever the cores.
void ChainAlone(benchmark::State& state)
{
    const WalkPlan plan = CheckWalk(kStart, kEnd, 1e-6);
    double points = 0;
    for (auto _ : state) {
        double last = 0;
        // The single zero coefficient keeps the polynomial's share of the work minimal. Reading
        // xs[count - 1] relies on every block holding a point.
        WalkBlocks({0.0}, plan, [&](const double* xs, const double*, std::size_t count) { last = xs[count - 1]; });
        benchmark::DoNotOptimize(last);
        points += 20'000'001;
    }
    state.counters["ns/point"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PlainHorner(benchmark::State& state)
{
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        // x gathers rounding error with each addition; the extra step in the bound keeps the point
        // near kEnd from being lost.
        for (double x = kStart; x <= kEnd + kStep; x += kStep) {
            double y = 0;
            // Coefficients run from the highest power down: at x = -10, y goes 0.37, then -3.7 -
            // 1.9 = -5.6, and so on.
            for (double c : kCoefficients)
                y = y * x + c;
            sum += y;
        }
        benchmark::DoNotOptimize(sum);
        points += 2'000'001;
    }
    state.counters["ns/point"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv)
{
    for (ArithmeticPath path : AvailableArithmeticPaths())
        benchmark::RegisterBenchmark((std::string("WalkDegree7/") + ArithmeticPathName(path)).c_str(), WalkDegree7,
                                     path)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GuardAtTheLimit", GuardAtTheLimit)->Unit(benchmark::kMillisecond);
    // Wall time is used because the default CPU time covers only the main thread, not the workers.
    benchmark::RegisterBenchmark("WalkOnThreads", WalkOnThreads)
        ->Arg(1)
        ->Arg(2)
        ->Arg(4)
        ->Arg(6)
        ->Arg(7)
        ->Arg(8)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChainAlone", ChainAlone)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainHorner", PlainHorner)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
