// One block of the walk, on each arithmetic path. The emulating kernels are one source
// (walk_kernel.inc) built once per instruction set.
#pragma once

#include <vector>

#include "core/arithmetic_paths.h"
#include "core/sampling.h"
#include "core/walk_bound.h"

namespace detail {

using FillBlockFunction = double (*)(const std::vector<double>& c, double x, const WalkBound& bound, double step,
                                     WalkBlock& block);

namespace walk_x87 {
double FillBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block);
}
namespace walk_portable {
double FillBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block);
}
namespace walk_avx2 {
double FillBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block);
}
namespace walk_avx512 {
double FillBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block);
}

} // namespace detail

namespace detail {
// The kernel of a path (the portable one for a path not built here).
FillBlockFunction FillBlockOf(ArithmeticPath path);
} // namespace detail
