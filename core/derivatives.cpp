// Derivatives' coefficients, exact, and their values, rounded as the walk rounds.
#include "core/derivatives.h"

#include <cmath>
#include <cstdint>

#include "core/extended_ops.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

using UInt128 = unsigned __int128;

// a * b rounded to the 64-bit significand, to nearest, ties to even.
SoftExtended RoundedProduct(const SoftExtended& a, const SoftExtended& b)
{
    SoftExtended r;
    // Set before the zero test, so that a zero product carries its sign too.
    r.negative = a.negative != b.negative;
    if (a.IsZero() || b.IsZero())
        return r;
    const UInt128 product = UInt128(a.significand) * b.significand; // in [2^126, 2^128)
    // Either shift leaves the leading one at bit 63 of kept: 2^63 * 2^63 = 2^126 is shifted by 63
    // and keeps 2^63.
    const int shift = (product >> 127) != 0 ? 64 : 63;
    std::uint64_t kept = static_cast<std::uint64_t>(product >> shift);
    const UInt128 rest = product & ((UInt128(1) << shift) - 1);
    const UInt128 half = UInt128(1) << (shift - 1);
    r.exponent = a.exponent + b.exponent + shift;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        ++kept;
        // All ones plus one wraps to 0 and stands for 2^64, which is written as 2^63 with the
        // exponent one higher.
        if (kept == 0) { // carried out of the top bit
            kept = std::uint64_t(1) << 63;
            ++r.exponent;
        }
    }
    r.significand = kept;
    return r;
}

SoftExtended FromInteger(std::uint64_t value)
{
    // The cast is exact for values up to 2^53.
    return SoftExtended::FromDouble(static_cast<double>(value));
}

// Turns an infinity left by rounding to double into EOverflow.
double Checked(double stored)
{
    if (std::isinf(stored))
        ThrowOverflow();
    return stored;
}

} // namespace

std::vector<SoftExtended> DerivativeCoefficients(const std::vector<double>& c, int order)
{
    const int n = static_cast<int>(c.size()) - 1;
    if (order > n)
        return {SoftExtended{}};
    std::vector<SoftExtended> d;
    for (int j = 0; j <= n - order; ++j) {
        const int k = n - j; // the power this coefficient belongs to
        // k(k-1)... with one factor for each order: for 2x^3 + 5x + 1 and order 2, the powers 3
        // and 2 take 6 and 2, giving 12 and 0.
        std::uint64_t factor = 1;
        for (int i = 0; i < order; ++i)
            factor *= static_cast<std::uint64_t>(k - i);
        d.push_back(RoundedProduct(SoftExtended::FromDouble(c[j]), FromInteger(factor)));
    }
    return d;
}

double DerivativeValue(const std::vector<double>& c, int order, double x)
{
    if (order == 0)
        return PolynomialValue(c, x);
    const std::vector<SoftExtended> d = DerivativeCoefficients(c, order);
    const int m = static_cast<int>(d.size()) - 1;
    double y = 0.0;
    for (int j = 0; j <= m; ++j) {
        const SoftExtended term = RoundedProduct(SoftExtended::FromDouble(Power(m - j, x)), d[j]);
        // Rounding y to a double after each term is part of the result: another order of terms, or
        // a sum kept in extended precision, could change the last bits. A partial sum beyond the
        // double range raises even if later terms would bring it back.
        y = Checked(ExtendedToDouble(ExtendedSum(term, SoftExtended::FromDouble(y))));
    }
    return y;
}

Tangent TangentAt(const std::vector<double>& c, double x0)
{
    const double value = PolynomialValue(c, x0);
    const double slope = DerivativeValue(c, 1, x0);
    // Negating the slope turns value - slope * x0 into one product and sum: x^2 at 3 has value 9
    // and slope 6, so the intercept is -6 * 3 + 9 = -9.
    const double intercept = Checked(extended_ops::StoredProductSum(-slope, x0, value));
    return {slope, intercept};
}
