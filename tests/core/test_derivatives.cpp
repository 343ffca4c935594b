// Derivatives' coefficients, their values in the walk's arithmetic, and the tangent.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "core/derivatives.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/soft_extended.h"

namespace {

// The exact value of an extended number, where it fits a long double of at least 64 bits.
long double Exact(const SoftExtended& value)
{
    const long double magnitude = std::ldexp(static_cast<long double>(value.significand), value.exponent);
    return value.negative ? -magnitude : magnitude;
}

TEST(Derivatives, CoefficientsAreExact)
{
    struct Case {
        std::vector<double> c;
        int order;
        std::vector<long double> expected;
    };
    const double odd = 0x1.fffffffffffffp0; // 53 bits set: times 7 or 42 needs 56 or 59
    const Case cases[] = {
        {{1, -2, 3, -4}, 1, {3, -4, 3}},
        {{1, -2, 3, -4}, 2, {6, -4}},
        {{5}, 1, {0}},
        {{2, 1}, 2, {0}},
        {{odd, 0, 0, 0, 0, 0, 0, 0}, 1, {7.0L * odd, 0, 0, 0, 0, 0, 0}},
        {{odd, odd, 0, 0, 0, 0, 0, 0}, 2, {42.0L * odd, 30.0L * odd, 0, 0, 0, 0}},
        {{-1e300, 0, 0}, 2, {-2.0L * 1e300}},
    };
    for (const Case& c : cases) {
        const std::vector<SoftExtended> d = DerivativeCoefficients(c.c, c.order);
        ASSERT_EQ(d.size(), c.expected.size());
#if LDBL_MANT_DIG >= 64
        for (std::size_t i = 0; i < d.size(); ++i)
            EXPECT_EQ(Exact(d[i]), c.expected[i]) << "coefficient " << i;
#endif
    }
}

std::vector<double> RandomPolynomial(std::mt19937_64& random, int degree)
{
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::vector<double> c;
    for (int i = 0; i <= degree; ++i)
        c.push_back(std::ldexp(mantissa(random), exponent(random)));
    return c;
}

TEST(Derivatives, OrderZeroIsThePolynomialsValue)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> xs(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const std::vector<double> c = RandomPolynomial(random, i % 8);
        const double x = xs(random);
        EXPECT_EQ(DerivativeValue(c, 0, x), PolynomialValue(c, x));
    }
}

// Where long double is the 80-bit extended format (x86), it computes the same terms the
// same way: the product rounded to 64 bits, the sum too, then stored as a double.
TEST(Derivatives, ValuesAreTheExtendedArithmetics)
{
#if LDBL_MANT_DIG != 64
    GTEST_SKIP() << "long double is not the extended format here";
#else
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> xs(-30, 30);
    int differsFromDouble = 0;
    for (int i = 0; i < 20000; ++i) {
        const int degree = 1 + i % 7;
        const std::vector<double> c = RandomPolynomial(random, degree);
        const double x = xs(random);
        for (int order = 1; order <= 2; ++order) {
            double expected = 0;
            double plain = 0;
            const int m = degree - order;
            if (m < 0)
                continue;
            for (int j = 0; j <= m; ++j) {
                long double factor = 1;
                for (int t = 0; t < order; ++t)
                    factor *= degree - j - t;
                const long double coefficient = static_cast<long double>(c[j]) * factor;
                const double power = Power(m - j, x);
                expected = static_cast<double>(power * coefficient + static_cast<long double>(expected));
                plain = power * (c[j] * static_cast<double>(factor)) + plain;
            }
            ASSERT_EQ(DerivativeValue(c, order, x), expected) << "order " << order << " at " << x;
            differsFromDouble += DerivativeValue(c, order, x) != plain;
        }
    }
    EXPECT_GT(differsFromDouble, 100) << "plain double arithmetic rounds differently somewhere";
#endif
}

TEST(Derivatives, OverflowRaises)
{
    EXPECT_THROW(DerivativeValue({1, 0, 0, 0}, 1, 1e160), EOverflow);
    EXPECT_THROW(DerivativeValue({1e308, 0, 0}, 2, 1.0), EOverflow); // 2e308
    EXPECT_EQ(DerivativeValue({1e308, 0}, 1, 5.0), 1e308);
}

TEST(Derivatives, Tangent)
{
    struct Case {
        std::vector<double> c;
        double x0;
        double slope;
        double intercept;
    };
    const Case cases[] = {
        {{1, 0, 0}, 3, 6, -9},            // y = x^2 at 3: y = 6x - 9
        {{1, 0, -4, 1}, 0, -4, 1},        // x^3 - 4x + 1 at 0
        {{1, 0, -4, 1}, 2, 8, -15},       // at 2: p = 1, p' = 8
        {{7}, 5, 0, 7},                   // a constant is its own tangent
        {{2, -1}, 0.1, 2, -1},            // a line too
        {{1, 0, 0, 0}, -0.5, 0.75, 0.25}, // x^3 at -1/2
    };
    for (const Case& c : cases) {
        const Tangent t = TangentAt(c.c, c.x0);
        EXPECT_EQ(t.slope, c.slope) << "at " << c.x0;
        EXPECT_EQ(t.intercept, c.intercept) << "at " << c.x0;
    }
    // b = p(x0) - a*x0 with the product held in 64 bits: for x^2 at 0.1 the product
    // stored first would give a different last bit.
    const Tangent t = TangentAt({1, 0, 0}, 0.1);
    const double p = PolynomialValue({1, 0, 0}, 0.1);
    EXPECT_EQ(t.slope, 0.2);
    EXPECT_EQ(t.intercept, -0x1.47ae147ae147bp-7);
    EXPECT_NE(t.intercept, p - 0.2 * 0.1);
}

} // namespace
