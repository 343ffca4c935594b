// The stores of the 80-bit extended format's operations, done in double operations.
//
// Every product and sum is formed with a 64-bit significand and rounded to a double only
// where it is stored, so a result is rounded twice: to 64 bits, then to 53. The exact
// result is held as an unevaluated sum of doubles (a fused multiply-add gives a product's
// error, a two-sum a sum's), its tail is rounded to the 64-bit grid of the head, and one
// double addition then makes the second rounding, ties to even included.
//
// The few cases where the grid is not the head's or the tail is not exact (results near
// the bottom of the double range, a rounded product that is a power of two, a near tie
// at 64 bits, anything beyond the range) are marked hard, and the caller takes them to
// the exact software path. The lane functions are branch-free so that a loop over
// lanes vectorises; the scalar ones at the end do the fallback themselves.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/rtl/soft_extended.h"

// Code built for one instruction set (the walk kernels) gets these functions under a
// name of its own, so that the linker never hands a copy built for AVX-512 to code that
// runs on any processor.
#ifndef KRZYWNIK_EXTENDED_OPS_ISA
#define KRZYWNIK_EXTENDED_OPS_ISA generic
#endif

namespace extended_ops {
inline namespace KRZYWNIK_EXTENDED_OPS_ISA {

using Hard = std::uint64_t; // nonzero: this lane must be redone exactly

// Below this magnitude the 64-bit grid of a result would fall among the denormals.
inline constexpr double kLowest = 0x1p-900;
inline constexpr double kLargest = 0x1.fffffffffffffp1023;
inline constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
inline constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
// 2^(E - 63) and 2^(63 - E) from the exponent field of 2^E.
inline constexpr std::uint64_t kGridOffset = std::uint64_t(63) << 52;
inline constexpr std::uint64_t kInverseGridBase = std::uint64_t(2 * 1023 + 63) << 52;

inline Hard Flag(bool condition)
{
    return condition ? 1 : 0;
}

// a + b = sum + error exactly, for |a| >= |b| or a = 0.
inline void FastTwoSum(double a, double b, double& sum, double& error)
{
    sum = a + b;
    error = b - (sum - a);
}

inline void TwoSum(double a, double b, double& sum, double& error)
{
    sum = a + b;
    const double bPart = sum - a;
    error = (a - (sum - bPart)) + (b - bPart);
}

// Where the caller knows every magnitude stays inside these (InRange), the range checks
// are left out: |x| in [2^-64, 2^64] or 0 and coefficients in [2^-350, 2^350] or 0 keep
// the powers, terms and nonzero sums of degree 7 inside [2^-900, 2^900].
inline constexpr double kSafeAbscissaLow = 0x1p-64;
inline constexpr double kSafeAbscissaHigh = 0x1p64;
inline constexpr double kSafeCoefficientLow = 0x1p-350;
inline constexpr double kSafeCoefficientHigh = 0x1p350;

enum class Range { Checked, InRange };

// The unit of the 64th significant bit of head (2^(E - 63) for head in [2^E, 2^(E+1))),
// and its reciprocal. Checked heads below kLowest are taken as kLowest, so that a zero
// head gives finite units; such heads are marked hard wherever their tail matters.
// (Unchecked, a zero head gives finite nonsense units, and its tail is zero.)
template <Range range>
inline void GridOf(double head, double& unit, double& inverse)
{
    std::uint64_t exponent = std::bit_cast<std::uint64_t>(head) & kExponentBits;
    if constexpr (range == Range::Checked) {
        constexpr std::uint64_t kLowestExponent = std::bit_cast<std::uint64_t>(kLowest);
        exponent = exponent > kLowestExponent ? exponent : kLowestExponent;
    }
    unit = std::bit_cast<double>(exponent - kGridOffset);
    inverse = std::bit_cast<double>(kInverseGridBase - exponent);
}

// tail rounded to the 64-bit grid of head, to nearest, ties to even: the unit times an
// integer, so the products are exact.
template <Range range>
inline double OnGrid(double head, double tail)
{
    double unit, inverse;
    GridOf<range>(head, unit, inverse);
    return std::rint(tail * inverse) * unit;
}

// a * b stored: round64 then round53.
template <Range range = Range::Checked>
inline double Product(double a, double b, Hard& hard)
{
    const double p = a * b;
    const double e = std::fma(a, b, -p);
    double unit, inverse;
    GridOf<range>(p, unit, inverse);
    const double y = std::fma(std::rint(e * inverse), unit, p);
    if constexpr (range == Range::Checked)
        hard |= Flag(!(std::fabs(p) >= kLowest)) | Flag(!(std::fabs(y) <= kLargest));
    return y;
}

// a + b stored, for a + b that is never -0 + -0.
template <Range range = Range::Checked>
inline double Sum(double a, double b, Hard& hard)
{
    double s, t;
    TwoSum(a, b, s, t);
    double unit, inverse;
    GridOf<range>(s, unit, inverse);
    const double y = std::fma(std::rint(t * inverse), unit, s);
    if constexpr (range == Range::Checked)
        hard |= Flag((std::fabs(s) < kLowest) & (t != 0)) | Flag(!(std::fabs(y) <= kLargest));
    return y;
}

// a * b + c stored, the product held in 64 bits before the sum, for a sum that is never
// -0 + -0. Checked, a zero product is marked hard.
template <Range range = Range::Checked>
inline double ProductSum(double a, double b, double c, Hard& hard)
{
    const double p = a * b;
    const double e = std::fma(a, b, -p);
    // The product in 64 bits is p + e64 exactly. Below a power of two the grid is half as
    // wide: that case goes to the exact path.
    const double e64 = OnGrid<range>(p, e);
    const std::uint64_t pBits = std::bit_cast<std::uint64_t>(p);
    hard |= Flag(((pBits & kFractionBits) == 0) & (e != 0));

    double s, t;
    TwoSum(p, c, s, t);
    double z, w; // w is far below the 64-bit grid of the result, but it breaks a tie there
    TwoSum(t, e64, z, w);
    // |z| <= |s| or s = 0: where p and c nearly cancel, s is exact and a multiple of the
    // unit of p's last bit at least, and z is at most half of that.
    double h, r;
    FastTwoSum(s, z, h, r);
    double unit, inverse;
    GridOf<range>(h, unit, inverse);
    const double scaled = r * inverse;
    const double steps = std::rint(scaled);
    const double y = std::fma(steps, unit, h);
    // A tail within 2^-20 of a tie at 64 bits could round either way once w is counted.
    hard |= Flag((w != 0) & (std::fabs(scaled - steps) > 0.5 - 0x1p-20));
    if constexpr (range == Range::Checked)
        hard |= Flag(!(std::fabs(p) >= kLowest)) | Flag((std::fabs(h) < kLowest) & ((r != 0) | (t != 0))) |
                Flag(!(std::fabs(y) <= kLargest));
    return y;
}

// The scalar stores, exact in every case.
inline double StoredProduct(double a, double b)
{
    Hard hard = 0;
    const double y = Product(a, b, hard);
    return hard ? SoftStoredProduct(a, b) : y;
}

inline double StoredSum(double a, double b)
{
    Hard hard = Flag(a == 0 && b == 0); // the sign of a zero sum
    const double y = Sum(a, b, hard);
    return hard ? SoftStoredSum(a, b) : y;
}

inline double StoredProductSum(double a, double b, double c)
{
    Hard hard = 0;
    const double y = ProductSum(a, b, c, hard);
    return hard ? SoftStoredProductSum(a, b, c) : y;
}

} // namespace KRZYWNIK_EXTENDED_OPS_ISA
} // namespace extended_ops
