// One block of the walk, on each arithmetic path. The emulating kernels are one source
// (walk_kernel.inc) built once per instruction set. Their interface takes plain pointers:
// nothing of the standard library's templates is instantiated in code built for an
// instruction set the processor may lack.
#pragma once

#include <vector>

#include "core/arithmetic_paths.h"
#include "core/sampling.h"
#include "core/walk_bound.h"

namespace detail {

// What CountPoints gives for a walk with more points than its limit, or whose X stalls.
inline constexpr std::size_t kRefusedCount = static_cast<std::size_t>(-1);

using CountPointsFunction = std::size_t (*)(double start, const WalkBound& bound, double step, std::size_t limit);
using FillBlockFunction = double (*)(const double* c, std::size_t degree, double x, const WalkBound& bound, double step,
                                     WalkBlock& block);

namespace walk_x87 {
// The values at count abscissas, several side by side.
void Evaluate(const double* c, std::size_t degree, const double* xs, double* ys, std::size_t count);
double FillBlock(const double* c, std::size_t degree, double x, const WalkBound& bound, double step, WalkBlock& block);
std::size_t CountPoints(double start, const WalkBound& bound, double step, std::size_t limit);
} // namespace walk_x87
namespace walk_portable {
double FillBlock(const double* c, std::size_t degree, double x, const WalkBound& bound, double step, WalkBlock& block);
std::size_t CountPoints(double start, const WalkBound& bound, double step, std::size_t limit);
} // namespace walk_portable
namespace walk_avx2 {
double FillBlock(const double* c, std::size_t degree, double x, const WalkBound& bound, double step, WalkBlock& block);
std::size_t CountPoints(double start, const WalkBound& bound, double step, std::size_t limit);
} // namespace walk_avx2
namespace walk_avx512 {
double FillBlock(const double* c, std::size_t degree, double x, const WalkBound& bound, double step, WalkBlock& block);
std::size_t CountPoints(double start, const WalkBound& bound, double step, std::size_t limit);
} // namespace walk_avx512

} // namespace detail

namespace detail {
// The kernel of a path (the portable one for a path not built here).
FillBlockFunction FillBlockOf(ArithmeticPath path);
// The guard's exact count on a path's kernel.
CountPointsFunction CountPointsOf(ArithmeticPath path);
} // namespace detail
