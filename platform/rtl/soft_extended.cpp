// Exact 64-bit-significand rounding with 128-bit integers.
#include "platform/rtl/soft_extended.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

using u128 = unsigned __int128;

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFraction = 52;

// Rounds a 128-bit magnitude (times 2^exponent), plus a sticky bit for anything nonzero
// below it, to a 64-bit significand, to nearest, ties to even.
SoftExtended RoundTo64(bool negative, u128 magnitude, int exponent, bool sticky)
{
    SoftExtended r;
    r.negative = negative;
    if (magnitude == 0) {
        // Only an exact zero reaches here; its sign is the caller's.
        return r;
    }
    const int top = 127 - (static_cast<std::uint64_t>(magnitude >> 64) != 0
                               ? std::countl_zero(static_cast<std::uint64_t>(magnitude >> 64))
                               : 64 + std::countl_zero(static_cast<std::uint64_t>(magnitude)));
    if (top < 63) {
        r.significand = static_cast<std::uint64_t>(magnitude) << (63 - top);
        r.exponent = exponent - (63 - top);
        return r; // sticky is zero whenever the magnitude has room to spare
    }
    const int drop = top - 63;
    std::uint64_t kept = static_cast<std::uint64_t>(magnitude >> drop);
    bool roundUp = false;
    if (drop > 0) {
        const u128 rest = magnitude & ((u128(1) << drop) - 1);
        const u128 half = u128(1) << (drop - 1);
        roundUp = rest > half || (rest == half && (sticky || (kept & 1)));
    }
    // With nothing dropped there is no sticky: only a magnitude that uses the top bits
    // of the 128 can have lost bits below them.
    int e = exponent + drop;
    if (roundUp) {
        ++kept;
        if (kept == 0) { // carried out of the top bit
            kept = std::uint64_t(1) << 63;
            ++e;
        }
    }
    r.significand = kept;
    r.exponent = e;
    return r;
}

// A finite double as sign, 53-bit integer significand and exponent (denormals included).
void Split(double value, bool& negative, std::uint64_t& significand, int& exponent)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> kDoubleFraction) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << kDoubleFraction) - 1);
    if (biased == 0) {
        significand = fraction;
        exponent = 1 - kDoubleBias - kDoubleFraction;
    } else {
        significand = fraction | (std::uint64_t(1) << kDoubleFraction);
        exponent = biased - kDoubleBias - kDoubleFraction;
    }
}

} // namespace

SoftExtended SoftExtended::FromDouble(double value)
{
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
    Split(value, negative, significand, exponent);
    return RoundTo64(negative, significand, exponent, false);
}

SoftExtended ExtendedProduct(double a, double b)
{
    bool na = false, nb = false;
    std::uint64_t ma = 0, mb = 0;
    int ea = 0, eb = 0;
    Split(a, na, ma, ea);
    Split(b, nb, mb, eb);
    return RoundTo64(na != nb, u128(ma) * mb, ea + eb, false);
}

SoftExtended ExtendedSum(const SoftExtended& a, const SoftExtended& b)
{
    if (a.IsZero() && b.IsZero()) {
        SoftExtended zero;
        zero.negative = a.negative && b.negative; // -0 only from -0 + -0, to nearest
        return zero;
    }
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    // The larger in magnitude first; both placed at the top of 128 bits.
    const bool aLarger = a.exponent > b.exponent || (a.exponent == b.exponent && a.significand >= b.significand);
    const SoftExtended& big = aLarger ? a : b;
    const SoftExtended& small = aLarger ? b : a;
    const u128 bigWide = u128(big.significand) << 64;
    u128 smallWide = u128(small.significand) << 64;
    const int shift = big.exponent - small.exponent;
    bool sticky = false;
    if (shift >= 128) {
        sticky = true;
        smallWide = 0;
    } else if (shift > 0) {
        sticky = (smallWide & ((u128(1) << shift) - 1)) != 0;
        smallWide >>= shift;
    }
    const int exponent = big.exponent - 64;
    if (big.negative == small.negative) {
        // The sum may carry into a 129th bit: keep one bit in the sticky instead.
        const u128 half = (bigWide >> 1) + (smallWide >> 1) + ((bigWide & smallWide & 1));
        const bool lowBit = ((bigWide ^ smallWide) & 1) != 0;
        return RoundTo64(big.negative, half, exponent + 1, sticky || lowBit);
    }
    // A borrow from the sticky part: the exact difference is just below this one.
    u128 difference = bigWide - smallWide;
    if (difference == 0 && !sticky) {
        SoftExtended zero; // an exact cancellation is +0 when rounding to nearest
        return zero;
    }
    if (sticky) {
        // Subtract one unit at the bottom and let the sticky stand for what is above zero
        // of it: the rounding sees a value strictly between the two.
        --difference;
    }
    return RoundTo64(big.negative, difference, exponent, sticky);
}

SoftExtended ExtendedReciprocal(double value)
{
    bool negative = false;
    std::uint64_t m = 0;
    int e = 0;
    Split(value, negative, m, e);
    // 1 / (m * 2^e) = (2^127 / m) * 2^(-127 - e); 2^127 / m has at least 74 bits.
    const u128 numerator = u128(1) << 127;
    const u128 quotient = numerator / m;
    const bool sticky = numerator % m != 0;
    return RoundTo64(negative, quotient, -127 - e, sticky);
}

double ExtendedToDouble(const SoftExtended& value)
{
    if (value.IsZero())
        return value.negative ? -0.0 : 0.0;
    // The value is significand * 2^exponent with the top bit at 2^(exponent + 63).
    const int top = value.exponent + 63;
    // Bits kept: 53 in the normal range, fewer among the denormals.
    int keep = 53;
    if (top < 1 - kDoubleBias)
        keep = 53 - ((1 - kDoubleBias) - top);
    std::uint64_t kept = 0;
    int unitExponent = 0; // exponent of the last kept bit
    if (keep <= 0) {
        // At most the smallest denormal: below half of it rounds to 0; from exactly half
        // (the top bit alone, keep == 0) ties to the even 0; above half gives it.
        kept = keep == 0 && (value.significand & ~(std::uint64_t(1) << 63)) != 0 ? 1 : 0;
        unitExponent = 1 - kDoubleBias - kDoubleFraction;
    } else {
        const int drop = 64 - keep;
        kept = value.significand >> drop;
        if (drop > 0) {
            const std::uint64_t rest = value.significand & ((std::uint64_t(1) << drop) - 1);
            const std::uint64_t half = std::uint64_t(1) << (drop - 1);
            if (rest > half || (rest == half && (kept & 1)))
                ++kept;
        }
        unitExponent = value.exponent + drop;
    }
    // kept * 2^unitExponent is exact as a double unless it is beyond the range.
    if (unitExponent + (64 - std::countl_zero(kept | 1)) > 1024)
        return value.negative ? -HUGE_VAL : HUGE_VAL;
    const double magnitude = std::ldexp(static_cast<double>(kept), unitExponent);
    return value.negative ? -magnitude : magnitude;
}

int CompareExtended(const SoftExtended& a, const SoftExtended& b)
{
    const auto signOf = [](const SoftExtended& v) { return v.IsZero() ? 0 : (v.negative ? -1 : 1); };
    const int sa = signOf(a), sb = signOf(b);
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    int magnitude = 0;
    if (a.exponent != b.exponent)
        magnitude = a.exponent < b.exponent ? -1 : 1;
    else if (a.significand != b.significand)
        magnitude = a.significand < b.significand ? -1 : 1;
    return sa > 0 ? magnitude : -magnitude;
}

double SoftStoredProduct(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b;
    return ExtendedToDouble(ExtendedProduct(a, b));
}

double SoftStoredSum(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a + b;
    return ExtendedToDouble(ExtendedSum(SoftExtended::FromDouble(a), SoftExtended::FromDouble(b)));
}

double SoftStoredProductSum(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b + c;
    if (!std::isfinite(c))
        return c; // the product of doubles is always finite in 64 bits
    return ExtendedToDouble(ExtendedSum(ExtendedProduct(a, b), SoftExtended::FromDouble(c)));
}

double SoftStoredReciprocal(double value)
{
    if (!std::isfinite(value) || value == 0)
        return 1 / value;
    return ExtendedToDouble(ExtendedReciprocal(value));
}
