// Exact arithmetic on the polynomials that doubles give: every double is a dyadic
// rational, so a polynomial with double coefficients is a big-integer polynomial up to a
// power of two, and its sign at a dyadic point is the sign of a big integer. The quick
// floating evaluations here only answer when their error bound proves the sign.
#pragma once

#include <cfloat>
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace exact {

using Integer = boost::multiprecision::cpp_int;

#if LDBL_MANT_DIG >= 113
using Wide = long double;
#else
using Wide = __float128;
#endif

// m * 2^e.
struct Dyadic {
    Integer m;
    int e = 0;
};

// x exactly; x finite.
Dyadic DyadicOf(double x);
// (a + b) / 2 exactly.
Dyadic Midpoint(const Dyadic& a, const Dyadic& b);
// The sign of a - b.
int Compare(const Dyadic& a, const Dyadic& b);

// Integer coefficients, lowest power first, the highest nonzero; empty for zero.
using Coefficients = std::vector<Integer>;

// The doubles c (highest power first, leading zeros allowed, all finite) times a power of
// two that makes them integers: the same polynomial up to a positive factor.
Coefficients IntegerCoefficients(const std::vector<double>& c);

int Degree(const Coefficients& a);
Coefficients Derivative(const Coefficients& a);
// a divided by the gcd of its coefficients (a positive factor: the signs stay).
Coefficients PrimitivePart(Coefficients a);
// The greatest common divisor, primitive, with a positive leading coefficient.
Coefficients Gcd(Coefficients a, Coefficients b);
// a / b where b divides a (b primitive): the quotient has integer coefficients.
Coefficients ExactQuotient(Coefficients a, const Coefficients& b);
Coefficients Product(const Coefficients& a, const Coefficients& b);

// The square-free factors g_m of a nonconstant a = lambda * prod g_m^m (Yun), each
// primitive with a positive leading coefficient, m ascending, constants left out.
struct Factor {
    Coefficients g;
    int multiplicity;
};
std::vector<Factor> SquareFreeFactors(const Coefficients& a);

// A polynomial with its floating images, for signs that are quick where they are clear.
class Polynomial {
public:
    explicit Polynomial(Coefficients a);
    const Coefficients& Coeffs() const { return a_; }
    int Degree() const { return static_cast<int>(a_.size()) - 1; }
    // The exact sign of the value at x.
    int SignAt(double x) const;
    int SignAt(const Dyadic& x) const;

private:
    Coefficients a_;
    std::vector<double> narrow_;        // a_k * 2^-scale, truncated to 53 bits
    std::vector<long double> extended_; // the same to 64 bits, where long double has them
    std::vector<Wide> wide_;            // the same to 113 bits
};

// The exact sign of the integer polynomial a at x, by big integers alone.
int ExactSignAt(const Coefficients& a, const Dyadic& x);

// Sturm's chain of a square-free polynomial: the number of its distinct real roots in
// (a, b] is Variations(a) - Variations(b).
class SturmChain {
public:
    explicit SturmChain(const Coefficients& squareFree);
    const Polynomial& Front() const { return chain_.front(); }
    // A positive multiple of the front's derivative (the front is not constant).
    const Polynomial& Slope() const { return chain_[1]; }
    int Variations(double x) const;
    int Variations(const Dyadic& x) const;

private:
    template <typename Point>
    int Count(const Point& x) const;
    std::vector<Polynomial> chain_;
};

// num / den * 2^exp2 (den > 0) rounded once to the nearest double, ties to even; nullopt
// where that is beyond the double range. Zero is +0; a negative value that rounds to zero
// is -0.
std::optional<double> RoundToDouble(const Integer& num, const Integer& den, std::int64_t exp2);

} // namespace exact
