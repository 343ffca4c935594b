// Correct rounding of a decimal of any length: only as many leading digits are read as can
// decide the rounding at the value's magnitude, the rest reduced to whether any is nonzero,
// and the kept digits turned exactly into a quotient of integers.
#include "platform/rtl/decimal_reading.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "platform/rtl/big_natural.h"

namespace {

// The extended format: a 64-bit significand, values below 2^16384, normal values from
// 2^-16382, subnormals down to 2^-16445.
constexpr int kSignificandBits = 64;
constexpr int kTopBitMax = 16383;
constexpr int kLowestBit = -16445;

// Decimal orders (the power of ten of the first significant digit) past which the value
// is beyond the largest extended number (1.19E4932), or below half the smallest
// subnormal (2^-16446, 1.8E-4951) and so rounds to zero.
constexpr int kOrderBeyondRange = 4933;
constexpr int kOrderBelowRange = -4952;

// The digits of one limb of the fast path, and the powers of five that fit one limb.
constexpr int kDigitsPerLimb = 19;
constexpr int kFivesPerLimb = 27;

// The leading digits tried first on a long decimal: a value this close to a boundary
// (within 10^-39 of it, relatively, where the boundaries lie 2^-64 apart) is rare.
constexpr int kQuickDigits = 40;

constexpr std::uint64_t PowerOfTen(int exponent)
{
    std::uint64_t p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

constexpr std::uint64_t PowerOfFive(int exponent)
{
    std::uint64_t p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 5;
    return p;
}

int BitLength(UInt128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

constexpr std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// How many significant digits, from the first, decide the rounding of a value whose first
// digit stands at 10^order. Every boundary the rounding compares with (an extended number
// near the value, or a midpoint between two) is a multiple of 2^k for the k below, and so
// of 10^k when k < 0, or an integer: a digit past that place cannot cross one. The digits
// beyond it count only as "something more", below any distance that matters.
constexpr int DigitsThatDecide(int order)
{
    // floor(log2 |value|) is no less than order * log2(10), less a margin for the rounding
    // of the constant. The product reaches 1.6 * 10^10 at the ends of the range: 64 bits,
    // whatever the width of long (32 bits on Windows).
    const std::int64_t lowBinary = FloorDivide(std::int64_t{order} * 3321928, 1000000) - 2;
    const std::int64_t finestBoundary = std::max(lowBinary - kSignificandBits, std::int64_t{kLowestBit} - 1);
    const std::int64_t lastPlace = std::min(finestBoundary, std::int64_t{0});
    return static_cast<int>(order - lastPlace + 2);
}

// Every order the reading meets asks for at least one digit and none past the finest
// place of the format. Evaluated by the compiler for each target, so that an integer that
// overflows there (a constant expression may not) stops the build.
constexpr bool DecidingDigitsFitEveryOrder()
{
    for (int order = kOrderBelowRange + 1; order < kOrderBeyondRange; ++order) {
        const int digits = DigitsThatDecide(order);
        if (digits < 1 || order - digits + 1 < kLowestBit - 2)
            return false;
    }
    return true;
}
static_assert(DecidingDigitsFitEveryOrder());

// The whole and the fraction digits read as one run.
class DigitRun {
public:
    explicit DigitRun(const DecimalText& d) : whole_(d.whole), fraction_(d.fraction) {}
    std::size_t Size() const { return whole_.size() + fraction_.size(); }
    int Digit(std::size_t i) const { return (i < whole_.size() ? whole_[i] : fraction_[i - whole_.size()]) - '0'; }
    std::size_t WholeSize() const { return whole_.size(); }

private:
    std::string_view whole_;
    std::string_view fraction_;
};

SoftExtended Zero(bool negative)
{
    SoftExtended zero;
    zero.negative = negative;
    return zero;
}

// Rounds (q + f) * 2^exponent to the extended format, where 0 <= f < 1 and f > 0 exactly
// when inexact is set. A fraction that is a real share of a unit comes with a q of at
// least 65 bits, so that it lies below the rounding's last kept bit; a shorter q with
// inexact set is one whose "something more" is smaller than anything (the text's digits
// past those that decide), and may be widened.
std::optional<SoftExtended> Round(bool negative, UInt128 q, int exponent, bool inexact)
{
    if (q == 0)
        return Zero(negative);
    int length = BitLength(q);
    constexpr int kRoundingRoom = kSignificandBits + 1;
    if (inexact && length < kRoundingRoom) {
        q <<= kRoundingRoom - length;
        exponent -= kRoundingRoom - length;
        length = kRoundingRoom;
    }
    const int top = length - 1 + exponent;
    if (top > kTopBitMax)
        return std::nullopt;
    // Bits kept: 64 in the normal range, down to 2^kLowestBit among the subnormals.
    const int keep = std::min(kSignificandBits, top - kLowestBit + 1);
    if (keep < 0)
        return Zero(negative); // below half the smallest subnormal
    const int drop = length - keep;
    UInt128 kept = 0;
    int unit = 0;
    if (drop <= 0) {
        kept = q << -drop;
        unit = exponent + drop;
    } else {
        kept = q >> drop;
        const UInt128 rest = q & ((UInt128(1) << drop) - 1);
        const UInt128 half = UInt128(1) << (drop - 1);
        if (rest > half || (rest == half && (inexact || (kept & 1))))
            ++kept;
        unit = exponent + drop;
    }
    if (kept == 0)
        return Zero(negative);
    if (BitLength(kept) > kSignificandBits) { // carried into the next binade
        kept >>= 1;
        ++unit;
    }
    const int keptLength = BitLength(kept);
    if (keptLength - 1 + unit > kTopBitMax)
        return std::nullopt; // rounded up to 2^16384
    SoftExtended r;
    r.negative = negative;
    r.significand = static_cast<std::uint64_t>(kept << (kSignificandBits - keptLength));
    r.exponent = unit - (kSignificandBits - keptLength);
    return r;
}

// The digits run[first, end) as an integer.
BigNatural Integer(const DigitRun& run, std::size_t first, std::size_t end)
{
    BigNatural digits;
    for (std::size_t i = first; i < end;) {
        const int chunk = static_cast<int>(std::min<std::size_t>(kDigitsPerLimb, end - i));
        std::uint64_t part = 0;
        for (int k = 0; k < chunk; ++k)
            part = part * 10 + static_cast<std::uint64_t>(run.Digit(i++));
        digits.MultiplyAdd(PowerOfTen(chunk), part);
    }
    return digits;
}

// Rounds digits * 10^place, plus something more when beyond is set; powerOfFive is
// 5^|place|.
std::optional<SoftExtended> RoundScaled(bool negative, BigNatural digits, int place, const BigNatural& powerOfFive,
                                        bool beyond)
{
    int shift = 0;
    bool inexact = false;
    UInt128 q = 0;
    if (place >= 0) {
        digits.Multiply(powerOfFive);
        q = digits.TopBits(128, shift, inexact);
    } else {
        // digits / 5^-place, scaled by a power of two so that the quotient has 66 or 67
        // bits: room for the 64 kept, the rounding bit and one more.
        BigNatural divisor = powerOfFive;
        constexpr int kQuotientBits = kSignificandBits + 2;
        shift = divisor.BitLength() + kQuotientBits - digits.BitLength();
        if (shift > 0)
            digits.ShiftLeft(shift);
        else
            divisor.ShiftLeft(-shift);
        q = digits.DivideNarrowQuotient(divisor, inexact);
        shift = -shift;
    }
    return Round(negative, q, place + shift, inexact || beyond);
}

} // namespace

std::optional<SoftExtended> RoundToExtended(const DecimalText& decimal)
{
    const DigitRun run(decimal);
    std::size_t first = 0;
    while (first < run.Size() && run.Digit(first) == 0)
        ++first;
    if (first == run.Size())
        return Zero(decimal.negative);

    // |value| lies in [10^order, 10^(order + 1)).
    const std::int64_t order =
        static_cast<std::int64_t>(run.WholeSize()) - 1 - static_cast<std::int64_t>(first) + decimal.exponent;
    if (order >= kOrderBeyondRange)
        return std::nullopt;
    if (order <= kOrderBelowRange)
        return Zero(decimal.negative);

    std::size_t end = std::min(run.Size(), first + static_cast<std::size_t>(DigitsThatDecide(static_cast<int>(order))));
    bool beyond = false;
    for (std::size_t i = end; i < run.Size() && !beyond; ++i)
        beyond = run.Digit(i) != 0;
    while (run.Digit(end - 1) == 0)
        --end; // the first digit is not zero
    const int count = static_cast<int>(end - first);
    const int lastPlace = static_cast<int>(order) - count + 1; // the power of ten of the last digit kept

    if (count <= kDigitsPerLimb && lastPlace >= -kFivesPerLimb && lastPlace <= kFivesPerLimb) {
        // Short decimals, the usual ones, in 128 bits: digits * 5^lastPlace * 2^lastPlace.
        std::uint64_t digits = 0;
        for (std::size_t i = first; i < end; ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(run.Digit(i));
        if (lastPlace >= 0)
            return Round(decimal.negative, UInt128(digits) * PowerOfFive(lastPlace), lastPlace, beyond);
        const int widen = 128 - BitLength(digits);
        const UInt128 numerator = UInt128(digits) << widen;
        const std::uint64_t divisor = PowerOfFive(-lastPlace);
        return Round(decimal.negative, numerator / divisor, lastPlace - widen, beyond || numerator % divisor != 0);
    }

    if (count > kQuickDigits) {
        // Most long decimals lie nowhere near a boundary: the roundings of their leading
        // digits and of the next decimal up at that place agree, and settle it, since the
        // value lies between the two. Only those that do not go on to every digit.
        BigNatural low = Integer(run, first, first + kQuickDigits);
        BigNatural high = low;
        high.MultiplyAdd(1, 1);
        const int place = static_cast<int>(order) - kQuickDigits + 1;
        const BigNatural power = BigNatural::PowerOfFive(std::abs(place));
        const std::optional<SoftExtended> below = RoundScaled(decimal.negative, std::move(low), place, power, false);
        const std::optional<SoftExtended> above = RoundScaled(decimal.negative, std::move(high), place, power, false);
        if (!below && !above)
            return std::nullopt;
        if (below && above && CompareExtended(*below, *above) == 0)
            return below;
    }
    return RoundScaled(decimal.negative, Integer(run, first, end), lastPlace,
                       BigNatural::PowerOfFive(std::abs(lastPlace)), beyond);
}
