// Schoolbook arithmetic on 64-bit limbs: the numbers met reading a decimal have at most a
// few hundred limbs, where nothing cleverer pays.
#include "platform/rtl/big_natural.h"

#include <bit>
#include <cassert>

namespace {

// Numbers are held as 64-bit limbs, lowest first, with no zero limb at the top, and zero is the
// empty vector. Operations that can leave a zero top limb end in Trim, because BitLength and the
// division read the top limb as nonzero. Products and sums go through UInt128, whose upper half is
// the carry into the next limb. PowerOfFive builds on Multiply, while TopBits and
// DivideNarrowQuotient bring a long number down to 128 bits and report through a flag whether
// anything nonzero was left out.
constexpr int kLimbBits = 64;

// The largest power of five in one limb, 5^27, and its exponent.
constexpr int kFivesPerLimb = 27;
constexpr std::uint64_t kFiveToTheLimb = 7450580596923828125ULL;

// The product wraps silently once it passes one limb, so the exponent may not exceed 27;
// PowerOfFive passes a remainder below that.
std::uint64_t SmallPowerOfFive(int exponent)
{
    std::uint64_t p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 5;
    return p;
}

} // namespace

BigNatural::BigNatural(std::uint64_t value)
{
    if (value != 0)
        limbs_.push_back(value);
}

void BigNatural::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

int BigNatural::BitLength() const
{
    if (limbs_.empty())
        return 0;
    // Limbs {0, 1} stand for 2^64: 2 * 64 - 63 leading zeros gives 65 bits.
    return static_cast<int>(limbs_.size()) * kLimbBits - std::countl_zero(limbs_.back());
}

void BigNatural::MultiplyAdd(std::uint64_t factor, std::uint64_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint64_t& limb : limbs_) {
        const UInt128 product = UInt128(limb) * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> kLimbBits);
    }
    // For zero the loop above does not run, and the addend itself becomes the first limb.
    if (carry != 0)
        limbs_.push_back(carry);
    Trim(); // a zero factor
}

void BigNatural::Multiply(const BigNatural& other)
{
    if (IsZero() || other.IsZero()) {
        limbs_.clear();
        return;
    }
    std::vector<std::uint64_t> product(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t a = limbs_[i];
        for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
            // The sum cannot overflow: (2^64 - 1)^2 + 2 * (2^64 - 1) is exactly 2^128 - 1.
            const UInt128 t = UInt128(a) * other.limbs_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> kLimbBits);
        }
        // Earlier rows have not reached this limb yet, so the carry is stored rather than added.
        product[i + other.limbs_.size()] = carry;
    }
    // The product is built apart from both operands, so a number can be multiplied by itself, as
    // PowerOfFive does.
    limbs_ = std::move(product);
    Trim();
}

void BigNatural::ShiftLeft(int bits)
{
    assert(bits >= 0);
    if (IsZero() || bits == 0)
        return;
    const std::size_t whole = static_cast<std::size_t>(bits / kLimbBits);
    const int part = bits % kLimbBits;
    // Whole-limb shifts skip this, since shifting a limb right by 64 would be undefined.
    if (part != 0) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs_) {
            const std::uint64_t next = limb >> (kLimbBits - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

UInt128 BigNatural::TopBits(int count, int& shift, bool& inexact) const
{
    assert(count > 0 && count <= 2 * kLimbBits);
    // A 200-bit number asked for 64 bits gets shift 136: two whole limbs and 8 bits of the third
    // are dropped. A number that already fits comes back whole with shift 0.
    shift = BitLength() > count ? BitLength() - count : 0;
    const std::size_t first = static_cast<std::size_t>(shift / kLimbBits);
    const int part = shift % kLimbBits;
    inexact = false;
    for (std::size_t i = 0; i < first && !inexact; ++i)
        inexact = limbs_[i] != 0;
    auto limb = [this](std::size_t i) { return i < limbs_.size() ? limbs_[i] : 0; };
    if (part != 0)
        inexact = inexact || (limb(first) << (kLimbBits - part)) != 0;
    // Three limbs hold the 128 bits wherever they start within the first.
    UInt128 low = UInt128(limb(first + 1)) << kLimbBits | limb(first);
    const std::uint64_t high = limb(first + 2);
    // With no partial shift, the line below would shift by 128, which is undefined.
    if (part == 0)
        return low;
    return (low >> part) | (UInt128(high) << (2 * kLimbBits - part));
}

// The quotient must fit in 128 bits; the one-limb path loses higher bits without notice, and the
// longer one only asserts.
UInt128 BigNatural::DivideNarrowQuotient(const BigNatural& divisor, bool& inexact) const
{
    assert(!divisor.IsZero());
    const std::size_t n = divisor.limbs_.size();
    if (limbs_.size() < n) {
        inexact = !IsZero();
        return 0;
    }
    if (n == 1) {
        const std::uint64_t d = divisor.limbs_[0];
        UInt128 quotient = 0;
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const UInt128 part = UInt128(remainder) << kLimbBits | limbs_[i];
            // The remainder is below d, so each digit fits in one limb.
            const UInt128 digit = part / d;
            remainder = static_cast<std::uint64_t>(part % d);
            quotient = (quotient << kLimbBits) | digit; // the quotient's limbs above two are zero
        }
        inexact = remainder != 0;
        return quotient;
    }

    // Knuth's algorithm D (The Art of Computer Programming, 4.3.1): the divisor shifted
    // so that its top limb has its top bit set, one quotient limb estimated from the top
    // two limbs of the remainder and corrected at most twice.
    const int s = std::countl_zero(divisor.limbs_.back());
    auto shifted = [s](const std::vector<std::uint64_t>& x, std::size_t i) {
        const std::uint64_t lower = i > 0 && s != 0 ? x[i - 1] >> (kLimbBits - s) : 0;
        return (x[i] << s) | lower;
    };
    std::vector<std::uint64_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = shifted(divisor.limbs_, i);
    const std::size_t m = limbs_.size() - n;
    std::vector<std::uint64_t> u(limbs_.size() + 1);
    for (std::size_t i = 0; i < limbs_.size(); ++i)
        u[i] = shifted(limbs_, i);
    // The extra top limb catches the bits the normalising shift pushes out of the dividend.
    u[limbs_.size()] = s != 0 ? limbs_.back() >> (kLimbBits - s) : 0;

    const UInt128 base = UInt128(1) << kLimbBits;
    UInt128 quotient = 0;
    for (std::size_t j = m + 1; j-- > 0;) {
        const UInt128 top = UInt128(u[j + n]) << kLimbBits | u[j + n - 1];
        UInt128 qhat = top / v[n - 1];
        UInt128 rhat = top % v[n - 1];
        while (qhat >= base || qhat * v[n - 2] > ((rhat << kLimbBits) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            // From here the test could not hold, and shifting rhat up would overflow.
            if (rhat >= base)
                break;
        }
        // u[j .. j + n] -= qhat * v
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const UInt128 p = qhat * v[i] + carry;
            carry = static_cast<std::uint64_t>(p >> kLimbBits);
            const std::uint64_t low = static_cast<std::uint64_t>(p);
            const std::uint64_t x = u[i + j];
            const std::uint64_t t = x - low;
            const std::uint64_t r = t - borrow;
            // At most one of the two terms is 1: if x < low, t is at least 1, so the earlier
            // borrow cannot wrap it again.
            borrow = (x < low ? 1 : 0) + (t < borrow ? 1 : 0);
            u[i + j] = r;
        }
        const std::uint64_t x = u[j + n];
        const UInt128 owed = UInt128(carry) + borrow; // may be 2^64
        u[j + n] = x - static_cast<std::uint64_t>(owed);
        if (x < owed) {
            // One too many: add the divisor back.
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const UInt128 t = UInt128(u[i + j]) + v[i] + c;
                u[i + j] = static_cast<std::uint64_t>(t);
                c = static_cast<std::uint64_t>(t >> kLimbBits);
            }
            // The carry out of the add-back cancels the wrap left in the top limb by the
            // subtraction.
            u[j + n] += c;
        }
        assert(j < 2 || qhat == 0);
        quotient = (quotient << kLimbBits) | qhat;
    }
    inexact = false;
    // What is left in u is the remainder times 2^s, which is zero exactly when the remainder is.
    for (std::size_t i = 0; i < n && !inexact; ++i)
        inexact = u[i] != 0;
    return quotient;
}

BigNatural BigNatural::PowerOfFive(int exponent)
{
    assert(exponent >= 0);
    BigNatural result(SmallPowerOfFive(exponent % kFivesPerLimb));
    BigNatural square(kFiveToTheLimb);
    // For exponent 60 the result starts at 5^6 and k at 2: the clear low bit only squares 5^27 to
    // 5^54, then k = 1 multiplies it in, giving 5^60.
    for (int k = exponent / kFivesPerLimb; k != 0; k >>= 1) {
        if (k & 1)
            result.Multiply(square);
        // The last round skips the squaring, the largest of all, as nothing would use it.
        if (k > 1)
            square.Multiply(square);
    }
    return result;
}
