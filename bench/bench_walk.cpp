// The walk of a degree-7 polynomial, per point, beside a plain double Horner loop as the floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/sampling.h"

namespace {

const std::vector<double> kCoefficients = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};
constexpr double kStart = -10;
constexpr double kEnd = 10;
constexpr double kStep = 1e-5; // 2,000,001 points

void WalkDegree7(benchmark::State& state)
{
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        Walk(kCoefficients, kStart, kEnd, kStep, [&](double x, double y) {
            sum += y;
            benchmark::DoNotOptimize(x);
        });
        benchmark::DoNotOptimize(sum);
        points += 2'000'001;
    }
    state.counters["ns/point"] = benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PlainHorner(benchmark::State& state)
{
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        for (double x = kStart; x <= kEnd + kStep; x += kStep) {
            double y = 0;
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

BENCHMARK(WalkDegree7)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainHorner)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
