// The walk of a degree-7 polynomial, per point, beside a plain double Horner loop as the floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/sampling.h"

namespace {

const std::vector<double> Coefficients = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};
constexpr double Start = -10;
constexpr double End = 10;
constexpr double Step = 1e-5; // 2,000,001 points

void WalkDegree7(benchmark::State& state)
{
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        Walk(Coefficients, Start, End, Step, [&](double x, double y) {
            sum += y;
            benchmark::DoNotOptimize(x);
        });
        benchmark::DoNotOptimize(sum);
        points += 2'000'001;
    }
    state.counters["ns/point"] =
        benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PlainHorner(benchmark::State& state)
{
    double points = 0;
    for (auto _ : state) {
        double sum = 0;
        for (double x = Start; x <= End + Step; x += Step) {
            double y = 0;
            for (double c : Coefficients)
                y = y * x + c;
            sum += y;
        }
        benchmark::DoNotOptimize(sum);
        points += 2'000'001;
    }
    state.counters["ns/point"] =
        benchmark::Counter(points, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(WalkDegree7)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainHorner)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
