// Which walk kernel runs: chosen once from what the processor offers.
#include "core/arithmetic_paths.h"

#include <atomic>

#include "core/walk_kernel.h"

namespace {

bool Runs(ArithmeticPath path)
{
#if KRZYWNIK_HAS_AVX_KERNELS
    // The runtime reads the processor's features in a constructor of its own; reading them
    // here too keeps the answer right for a caller that runs before it.
    __builtin_cpu_init();
#endif
    switch (path) {
    case ArithmeticPath::X87: return KRZYWNIK_HAS_X87 != 0;
    case ArithmeticPath::Portable: return true;
#if KRZYWNIK_HAS_AVX_KERNELS
    case ArithmeticPath::Avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case ArithmeticPath::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("fma");
#else
    case ArithmeticPath::Avx2:
    case ArithmeticPath::Avx512: return false;
#endif
    }
    return false;
}

// The portable kernel needs a fused multiply-add in hardware to be fast; an x86 without
// AVX2 has the x87 instead, which is then the faster.
ArithmeticPath Fastest()
{
    if (Runs(ArithmeticPath::Avx512))
        return ArithmeticPath::Avx512;
    if (Runs(ArithmeticPath::Avx2))
        return ArithmeticPath::Avx2;
    if (Runs(ArithmeticPath::X87))
        return ArithmeticPath::X87;
    return ArithmeticPath::Portable;
}

std::atomic<ArithmeticPath>& Current()
{
    static std::atomic<ArithmeticPath> path{Fastest()};
    return path;
}

} // namespace

const char* ArithmeticPathName(ArithmeticPath path)
{
    switch (path) {
    case ArithmeticPath::X87: return "x87";
    case ArithmeticPath::Portable: return "portable";
    case ArithmeticPath::Avx2: return "AVX2";
    case ArithmeticPath::Avx512: return "AVX-512";
    }
    return "?";
}

std::vector<ArithmeticPath> AvailableArithmeticPaths()
{
    std::vector<ArithmeticPath> paths;
    for (ArithmeticPath path :
         {ArithmeticPath::X87, ArithmeticPath::Portable, ArithmeticPath::Avx2, ArithmeticPath::Avx512})
        if (Runs(path))
            paths.push_back(path);
    return paths;
}

ArithmeticPath CurrentArithmeticPath()
{
    return Current().load(std::memory_order_relaxed);
}

void UseArithmeticPath(ArithmeticPath path)
{
    if (Runs(path))
        Current().store(path, std::memory_order_relaxed);
}

namespace detail {

FillBlockFunction FillBlockOf(ArithmeticPath path)
{
    switch (path) {
#if KRZYWNIK_HAS_X87
    case ArithmeticPath::X87: return walk_x87::FillBlock;
#endif
#if KRZYWNIK_HAS_AVX_KERNELS
    case ArithmeticPath::Avx2: return walk_avx2::FillBlock;
    case ArithmeticPath::Avx512: return walk_avx512::FillBlock;
#endif
    default: return walk_portable::FillBlock;
    }
}

CountPointsFunction CountPointsOf(ArithmeticPath path)
{
    switch (path) {
#if KRZYWNIK_HAS_X87
    case ArithmeticPath::X87: return walk_x87::CountPoints;
#endif
#if KRZYWNIK_HAS_AVX_KERNELS
    case ArithmeticPath::Avx2: return walk_avx2::CountPoints;
    case ArithmeticPath::Avx512: return walk_avx512::CountPoints;
#endif
    default: return walk_portable::CountPoints;
    }
}

} // namespace detail
