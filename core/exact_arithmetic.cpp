// Big-integer polynomials: the exact signs, the gcd chain behind the multiplicities,
// Sturm's chain behind the root counts and the one rounding of a rational to a double.
#include "core/exact_arithmetic.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace exact {

namespace {

using boost::multiprecision::msb;

void Trim(Coefficients& a)
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// lc(b)^(deg a - deg b + 1) * a reduced modulo b: no division, so no fractions.
Coefficients PseudoRemainder(Coefficients r, const Coefficients& b)
{
    const int db = Degree(b);
    const Integer& lead = b.back();
    for (int i = Degree(r); i >= db; --i) {
        const Integer top = r[i];
        for (int j = 0; j <= i; ++j)
            r[j] *= lead;
        if (top != 0)
            for (int j = 0; j <= db; ++j)
                r[i - db + j] -= top * b[j];
    }
    Trim(r);
    return r;
}

Coefficients Difference(Coefficients a, const Coefficients& b)
{
    if (a.size() < b.size())
        a.resize(b.size());
    for (std::size_t k = 0; k < b.size(); ++k)
        a[k] -= b[k];
    Trim(a);
    return a;
}

void Negate(Coefficients& a)
{
    for (Integer& x : a)
        x = -x;
}

// v * 2^k, in steps that stay inside the exponent range of a double.
Wide ScaleWide(Wide v, int k)
{
    while (k < -1000) {
        v *= Wide(std::ldexp(1.0, -1000));
        k += 1000;
    }
    while (k > 1000) {
        v *= Wide(std::ldexp(1.0, 1000));
        k -= 1000;
    }
    return v * Wide(std::ldexp(1.0, k));
}

// The top `bits` bits of a (a > 0) and where they stand: a is top * 2^shift, truncated.
std::pair<Integer, int> TopBits(const Integer& a, int bits)
{
    const int length = static_cast<int>(msb(a)) + 1;
    const int shift = std::max(0, length - bits);
    return {a >> shift, shift};
}

std::uint64_t Low64(const Integer& a)
{
    return static_cast<std::uint64_t>(a & Integer(~std::uint64_t{0}));
}

// The sign of the polynomial q (lowest power first) at x, where the floating evaluation
// proves it: Horner's error is below 2n+2 units of the last place times the sum of the
// terms' magnitudes (the coefficients' truncation included), and every underflow costs
// at most the smallest subnormal, carried through at most max(1, |x|)^n. `relative`
// and `tiny` exceed both by a wide margin; nullopt where the value lies within them (or
// something overflowed).
template <typename T>
std::optional<int> QuickSign(const std::vector<T>& q, T x, T relative, T tiny)
{
    const int n = static_cast<int>(q.size()) - 1;
    const T ax = x < 0 ? -x : x;
    T y = q[n];
    T magnitude = y < 0 ? -y : y;
    for (int k = n - 1; k >= 0; --k) {
        y = y * x + q[k];
        magnitude = magnitude * ax + (q[k] < 0 ? -q[k] : q[k]);
    }
    const T big = ax > 1 ? ax : T(1);
    T power = 1;
    for (int k = 0; k < n; ++k)
        power *= big;
    const T bound = magnitude * relative + power * tiny;
    // Comparisons with NaN or an infinite bound fail: no answer.
    if (y > bound)
        return 1;
    if (-y > bound)
        return -1;
    return std::nullopt;
}

// The subresultant remainder sequence of a and b (deg a >= deg b, b nonzero): each
// pseudo-remainder divided exactly by what subresultant theory says divides it, so that
// the coefficients stay the size of determinants with no gcd taken. Each member comes
// signed so as to be a positive multiple of Sturm's -rem(previous, current); a, b stay
// as given. A division that is not exact would contradict the theory: it throws.
std::vector<Coefficients> RemainderSequence(Coefficients a, Coefficients b)
{
    std::vector<Coefficients> r;
    r.push_back(std::move(a));
    r.push_back(std::move(b));
    std::vector<int> sign{1, 1};
    Integer psi = -1;
    int previousDelta = 0;
    for (std::size_t i = 1; Degree(r[i]) >= 1; ++i) {
        const int delta = Degree(r[i - 1]) - Degree(r[i]);
        Integer beta = (delta + 1) % 2 == 0 ? 1 : -1;
        if (i > 1) {
            const Integer minusLead = -r[i - 1].back();
            Integer rest;
            divide_qr(Integer(pow(minusLead, static_cast<unsigned>(previousDelta))),
                      Integer(pow(psi, static_cast<unsigned>(previousDelta - 1))), psi, rest);
            if (rest != 0)
                throw std::logic_error("subresultant division not exact");
            beta = minusLead * pow(psi, static_cast<unsigned>(delta));
        }
        Coefficients next = PseudoRemainder(r[i - 1], r[i]);
        if (next.empty())
            break;
        for (Integer& x : next) {
            Integer q;
            Integer rest;
            divide_qr(x, beta, q, rest);
            if (rest != 0)
                throw std::logic_error("subresultant division not exact");
            x = std::move(q);
        }
        // prem = lc^(delta + 1) rem, and rem scales with the dividend alone.
        const int lcPower = r[i].back() < 0 && (delta + 1) % 2 == 1 ? -1 : 1;
        sign.push_back(-sign[i - 1] * lcPower * beta.sign());
        r.push_back(std::move(next));
        previousDelta = delta;
    }
    for (std::size_t i = 0; i < r.size(); ++i)
        if (sign[i] < 0)
            Negate(r[i]);
    return r;
}

// Square-freeness proven modulo the prime 2^61 - 1: where the prime does not divide the
// leading coefficient, the gcd of f and f' keeps its degree modulo it or loses none, so a
// constant gcd modulo the prime is a constant gcd. False says only "not proven".
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b)
{
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % kPrime);
}

std::uint64_t InverseMod(std::uint64_t a)
{
    std::uint64_t result = 1;
    for (std::uint64_t e = kPrime - 2; e != 0; e >>= 1, a = MulMod(a, a))
        if (e & 1)
            result = MulMod(result, a);
    return result;
}

std::vector<std::uint64_t> Reduce(const Coefficients& a)
{
    std::vector<std::uint64_t> m;
    for (const Integer& x : a) {
        Integer r = x % kPrime;
        if (r < 0)
            r += kPrime;
        m.push_back(static_cast<std::uint64_t>(r));
    }
    while (!m.empty() && m.back() == 0)
        m.pop_back();
    return m;
}

bool ProvablySquareFree(const Coefficients& f)
{
    std::vector<std::uint64_t> a = Reduce(f);
    std::vector<std::uint64_t> b = Reduce(Derivative(f));
    if (a.size() != f.size() || b.empty())
        return false;
    while (b.size() > 1) {
        // a mod b, over the integers modulo the prime.
        const std::uint64_t inverse = InverseMod(b.back());
        while (a.size() >= b.size()) {
            const std::uint64_t t = MulMod(a.back(), inverse);
            const std::size_t shift = a.size() - b.size();
            for (std::size_t j = 0; j < b.size(); ++j)
                a[shift + j] = (a[shift + j] + kPrime - MulMod(t, b[j])) % kPrime;
            while (!a.empty() && a.back() == 0)
                a.pop_back();
        }
        if (a.empty())
            return false;
        std::swap(a, b);
    }
    return true;
}

// The x87's 80-bit format, in hardware, between the doubles and the 113 bits in software,
// wherever it is there and carries its 64 bits (a precision control set to 53 would not).
constexpr bool kHasExtended = LDBL_MANT_DIG == 64;

bool ExtendedCarries64Bits()
{
    volatile long double one = 1;
    volatile long double last = std::ldexp(1.0L, -63);
    return one + last != one;
}

const double kNarrowRelative = std::ldexp(1.0, -40);
const long double kExtendedRelative = std::ldexp(1.0L, -51);
const long double kExtendedTiny = std::ldexp(1.0L, -16300);
const double kNarrowTiny = std::ldexp(1.0, -1000);
const Wide kWideRelative = Wide(std::ldexp(1.0, -100));
const Wide kWideTiny = ScaleWide(Wide(1), -16300);

int SignOf(const Integer& v)
{
    return v.sign();
}

} // namespace

Dyadic DyadicOf(double x)
{
    if (x == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    return {Integer(static_cast<std::int64_t>(std::ldexp(fraction, 53))), exponent - 53};
}

Dyadic Midpoint(const Dyadic& a, const Dyadic& b)
{
    if (a.m == 0)
        return {b.m, b.e - 1};
    if (b.m == 0)
        return {a.m, a.e - 1};
    const int e = std::min(a.e, b.e);
    return {(a.m << (a.e - e)) + (b.m << (b.e - e)), e - 1};
}

int Compare(const Dyadic& a, const Dyadic& b)
{
    if (a.m == 0 || b.m == 0) {
        const int sa = SignOf(a.m);
        const int sb = SignOf(b.m);
        return (sa > sb) - (sa < sb);
    }
    const int e = std::min(a.e, b.e);
    return SignOf(Integer((a.m << (a.e - e)) - (b.m << (b.e - e))));
}

Coefficients IntegerCoefficients(const std::vector<double>& c)
{
    std::vector<Dyadic> d;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        d.push_back(DyadicOf(*it));
    while (!d.empty() && d.back().m == 0)
        d.pop_back();
    int lowest = 0;
    bool any = false;
    for (const Dyadic& x : d)
        if (x.m != 0) {
            lowest = any ? std::min(lowest, x.e) : x.e;
            any = true;
        }
    Coefficients a;
    for (const Dyadic& x : d)
        a.push_back(x.m == 0 ? Integer(0) : Integer(x.m << (x.e - lowest)));
    return a;
}

int Degree(const Coefficients& a)
{
    return static_cast<int>(a.size()) - 1;
}

Coefficients Derivative(const Coefficients& a)
{
    Coefficients d;
    for (std::size_t k = 1; k < a.size(); ++k)
        d.push_back(a[k] * static_cast<unsigned>(k));
    Trim(d);
    return d;
}

Coefficients PrimitivePart(Coefficients a)
{
    Integer content = 0;
    for (const Integer& x : a) {
        content = boost::multiprecision::gcd(content, x);
        if (content == 1)
            return a;
    }
    if (content > 1)
        for (Integer& x : a)
            x /= content;
    return a;
}

Coefficients Gcd(Coefficients a, Coefficients b)
{
    a = PrimitivePart(std::move(a));
    b = PrimitivePart(std::move(b));
    if (Degree(a) < Degree(b))
        std::swap(a, b);
    Coefficients last = b.empty() ? std::move(a) : PrimitivePart(std::move(RemainderSequence(a, b).back()));
    if (!last.empty() && last.back() < 0)
        Negate(last);
    if (Degree(last) == 0)
        last = {Integer(1)};
    return last;
}

Coefficients ExactQuotient(Coefficients a, const Coefficients& b)
{
    const int da = Degree(a);
    const int db = Degree(b);
    if (da < db)
        return {};
    Coefficients q(da - db + 1);
    for (int i = da; i >= db; --i) {
        if (a[i] == 0)
            continue;
        const Integer t = a[i] / b.back();
        q[i - db] = t;
        for (int j = 0; j <= db; ++j)
            a[i - db + j] -= t * b[j];
    }
    Trim(a);
    assert(a.empty());
    Trim(q);
    return q;
}

Coefficients Product(const Coefficients& a, const Coefficients& b)
{
    if (a.empty() || b.empty())
        return {};
    Coefficients p(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            p[i + j] += a[i] * b[j];
    return p;
}

std::vector<Factor> SquareFreeFactors(const Coefficients& a)
{
    std::vector<Factor> factors;
    Coefficients f = PrimitivePart(a);
    if (Degree(f) < 1)
        return factors;
    if (f.back() < 0)
        Negate(f);
    if (ProvablySquareFree(f)) {
        factors.push_back({std::move(f), 1});
        return factors;
    }
    const Coefficients slope = Derivative(f);
    const Coefficients common = Gcd(f, slope);
    // Yun: b is the product of the factors still to come, d what singles out the next.
    Coefficients b = ExactQuotient(f, common);
    Coefficients d = Difference(ExactQuotient(slope, common), Derivative(b));
    for (int m = 1; Degree(b) > 0; ++m) {
        Coefficients g = d.empty() ? Gcd(b, b) : Gcd(b, d);
        b = ExactQuotient(std::move(b), g);
        const Coefficients c = ExactQuotient(std::move(d), g);
        d = Difference(c, Derivative(b));
        if (Degree(g) > 0)
            factors.push_back({std::move(g), m});
    }
    return factors;
}

Polynomial::Polynomial(Coefficients a) : a_(std::move(a))
{
    Integer largest = 0;
    for (const Integer& x : a_)
        largest = std::max(largest, Integer(abs(x)));
    const int scale = largest == 0 ? 0 : static_cast<int>(msb(largest)) + 1;
    for (const Integer& x : a_) {
        if (x == 0) {
            narrow_.push_back(0);
            if (kHasExtended)
                extended_.push_back(0);
            wide_.push_back(0);
            continue;
        }
        const Integer magnitude = abs(x);
        if (kHasExtended) {
            const auto [top64, shift64] = TopBits(magnitude, 64);
            const long double extended = std::ldexp(static_cast<long double>(Low64(top64)), shift64 - scale);
            extended_.push_back(x < 0 ? -extended : extended);
        }
        const auto [top53, shift53] = TopBits(magnitude, 53);
        const double narrow = std::ldexp(static_cast<double>(Low64(top53)), shift53 - scale);
        const auto [top113, shift113] = TopBits(magnitude, 113);
        const Wide high = Wide(Low64(top113 >> 64));
        const Wide wide = ScaleWide(high * Wide(std::ldexp(1.0, 64)) + Wide(Low64(top113)), shift113 - scale);
        narrow_.push_back(x < 0 ? -narrow : narrow);
        wide_.push_back(x < 0 ? -wide : wide);
    }
}

int Polynomial::SignAt(double x) const
{
    if (a_.empty())
        return 0;
    if (const auto s = QuickSign(narrow_, x, kNarrowRelative, kNarrowTiny))
        return *s;
    if (kHasExtended && ExtendedCarries64Bits())
        if (const auto s = QuickSign(extended_, static_cast<long double>(x), kExtendedRelative, kExtendedTiny))
            return *s;
    if (const auto s = QuickSign(wide_, Wide(x), kWideRelative, kWideTiny))
        return *s;
    return ExactSignAt(a_, DyadicOf(x));
}

int Polynomial::SignAt(const Dyadic& x) const
{
    if (a_.empty())
        return 0;
    if (x.m == 0)
        return SignOf(a_.front());
    if (msb(abs(x.m)) < 63 && x.e > -16000 && x.e < 16000) {
        const Integer magnitude = abs(x.m);
        const Wide wide = ScaleWide(Wide(Low64(magnitude)), x.e);
        const Wide xw = x.m < 0 ? -wide : wide;
        const double narrow = static_cast<double>(xw);
        if (Wide(narrow) == xw && std::isfinite(narrow))
            return SignAt(narrow);
        if (kHasExtended && ExtendedCarries64Bits() && msb(magnitude) < 64) {
            const long double extended = std::ldexp(static_cast<long double>(Low64(magnitude)), x.e);
            if (const auto s = QuickSign(extended_, x.m < 0 ? -extended : extended, kExtendedRelative, kExtendedTiny))
                return *s;
        }
        if (const auto s = QuickSign(wide_, xw, kWideRelative, kWideTiny))
            return *s;
    }
    return ExactSignAt(a_, x);
}

int ExactSignAt(const Coefficients& a, const Dyadic& x)
{
    if (a.empty())
        return 0;
    if (x.m == 0)
        return SignOf(a.front());
    const int n = Degree(a);
    Integer h = a[n];
    if (x.e >= 0) {
        const Integer step = x.m << x.e;
        for (int k = n - 1; k >= 0; --k)
            h = h * step + a[k];
    } else {
        // 2^(-e n) p(m 2^e) = sum a_k m^k 2^(-e (n - k)): integers all the way.
        const unsigned s = static_cast<unsigned>(-x.e);
        for (int k = n - 1; k >= 0; --k)
            h = h * x.m + (a[k] << (s * static_cast<unsigned>(n - k)));
    }
    return SignOf(h);
}

SturmChain::SturmChain(const Coefficients& squareFree)
{
    if (Degree(squareFree) < 1) {
        chain_.emplace_back(squareFree);
        return;
    }
    for (Coefficients& q : RemainderSequence(squareFree, PrimitivePart(Derivative(squareFree))))
        chain_.emplace_back(std::move(q));
}

template <typename Point>
int SturmChain::Count(const Point& x) const
{
    int changes = 0;
    int last = 0;
    for (const Polynomial& q : chain_) {
        const int s = q.SignAt(x);
        if (s == 0)
            continue;
        if (last != 0 && s != last)
            ++changes;
        last = s;
    }
    return changes;
}

int SturmChain::Variations(double x) const
{
    return Count(x);
}

int SturmChain::Variations(const Dyadic& x) const
{
    return Count(x);
}

std::optional<double> RoundToDouble(const Integer& num, const Integer& den, std::int64_t exp2)
{
    if (num == 0)
        return 0.0;
    const bool negative = num < 0;
    const Integer n = abs(num);
    // Bit counts and exponents in 64 bits: msb() gives a size_t, wider than a Windows long.
    const std::int64_t bn = static_cast<std::int64_t>(msb(n)) + 1;
    const std::int64_t bd = static_cast<std::int64_t>(msb(den)) + 1;
    // q = floor(n 2^k / den) has 55 or 56 bits: two or three beyond the 53 kept.
    const std::int64_t k = 55 + bd - bn;
    Integer q;
    Integer r;
    if (k >= 0)
        divide_qr(Integer(n << k), den, q, r);
    else
        divide_qr(n, Integer(den << -k), q, r);
    const std::int64_t bq = static_cast<std::int64_t>(msb(q)) + 1;
    const std::int64_t leading = bq - 1 + exp2 - k; // 2^leading <= value < 2^(leading + 1)
    if (leading > DBL_MAX_EXP - 1)
        return std::nullopt;
    const std::int64_t ulp = std::max(leading - (DBL_MANT_DIG - 1), std::int64_t{DBL_MIN_EXP - DBL_MANT_DIG});
    const std::int64_t drop = ulp - (exp2 - k); // bits of q below the last place kept
    std::uint64_t kept = 0;
    if (drop <= bq) {
        const Integer whole = q >> drop;
        const Integer rest = q - (whole << drop);
        const Integer half = Integer(1) << (drop - 1);
        kept = Low64(whole);
        if (rest > half || (rest == half && (r != 0 || (kept & 1) != 0)))
            ++kept;
    } // else below half the smallest subnormal: zero
    const double magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(ulp));
    if (std::isinf(magnitude))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

} // namespace exact
