// Powers, steps and polynomial values, bit for bit.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/arithmetic_paths.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

namespace {

TEST(Power, EdgeCases)
{
    struct Case {
        int k;
        double base;
        double expected;
    };
    const Case cases[] = {
        {0, 0.0, 1.0},    {0, 5.0, 1.0},     {0, -3.0, 1.0},   {3, 0.0, 0.0},   {1, -0.0, 0.0},
        {2, -3.0, 9.0},   {3, -2.0, -8.0},   {-2, 10.0, 0.01}, {7, 2.0, 128.0}, {-1, 4.0, 0.25},
        {22, 10.0, 1e22}, {1, 1e308, 1e308}, {2, 1e-200, 0.0}, // underflow is silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Power(" + std::to_string(c.k) + ", " + std::to_string(c.base) + ")");
        const double r = Power(c.k, c.base);
        EXPECT_EQ(r, c.expected);
        EXPECT_FALSE(std::signbit(r) && c.expected == 0.0) << "a zero base gives +0";
    }
}

TEST(Power, OverflowRaises)
{
    EXPECT_THROW(Power(2, 1e200), EOverflow);
    EXPECT_THROW(Power(7, -1e45), EOverflow);
    EXPECT_THROW(Power(309, 10.0), EOverflow);
    EXPECT_THROW(Power(-309, 10.0), EOverflow); // the product overflows before the reciprocal
    EXPECT_NO_THROW(Power(308, 10.0));
}

// Each product is rounded first to the 64-bit mantissa and then to the double. Where the
// first rounding lands exactly on the midpoint of two doubles, ties-to-even picks a
// neighbour that a direct double product would not.
TEST(Power, ProductsRoundThroughTheExtendedFormat)
{
    const double x = 47.21;
    const double extended = 2228.7840999999999;
    const double naive = 2228.7841000000003;
    ASSERT_EQ(x * x, naive);
#if KRZYWNIK_HAS_X87
    const long double product = static_cast<long double>(x) * x;
    ASSERT_EQ(product, (static_cast<long double>(extended) + naive) / 2) << "a midpoint case";
#endif
    EXPECT_EQ(Power(2, x), extended);
}

TEST(Step, ValuesOfTheAccuracyExponent)
{
    EXPECT_EQ(StepFromAccuracy(0), 1.0);
    EXPECT_EQ(StepFromAccuracy(2), 0.01);
    EXPECT_EQ(StepFromAccuracy(-3), 1000.0);
    EXPECT_EQ(StepFromAccuracy(100), 9.999999999999994e-101);
    EXPECT_NE(StepFromAccuracy(23), 1e-23) << "ten times ten rounds from 10^23 on";
}

// The step texts the accuracy field shows, for every exponent the field allows.
TEST(Step, TextsForEveryExponent)
{
    for (int p = -100; p <= 100; ++p) {
        std::string expected;
        if (p >= 92)
            expected = "9,99999999999999E-" + std::to_string(p + 1); // just below 10^-p
        else if (p < -14 || p > 4)
            expected = "1E" + std::to_string(-p);
        else if (p <= 0)
            expected = "1" + std::string(static_cast<std::size_t>(-p), '0');
        else
            expected = "0," + std::string(static_cast<std::size_t>(p - 1), '0') + "1";
        EXPECT_EQ(FloatToStr(StepFromAccuracy(p), U','), expected) << "p = " << p;
    }
}

TEST(PolynomialValue, HighestPowerFirst)
{
    EXPECT_EQ(PolynomialValue({2.0}, 123.0), 2.0);
    EXPECT_EQ(PolynomialValue({1.0, 0.0, 0.0}, -3.0), 9.0);
    EXPECT_EQ(PolynomialValue({1.0, 2.0, 3.0}, 2.0), 11.0);
    EXPECT_EQ(PolynomialValue({1, 1, 1, 1, 1, 1, 1, 1}, 2.0), 255.0);
    EXPECT_EQ(PolynomialValue({-1.0, 0.0, 0.0, 0.0}, 0.5), -0.125);
}

TEST(PolynomialValue, TermsRoundThroughTheExtendedFormat)
{
    // A product on a midpoint between doubles.
    const double x = 0.01;
    const double c = 26.73;
    const double extended = 0.26729999999999998;
    ASSERT_EQ(x * c, 0.26730000000000004);
#if KRZYWNIK_HAS_X87
    const long double product = static_cast<long double>(x) * c;
    ASSERT_EQ(product, (static_cast<long double>(extended) + 0.26730000000000004) / 2);
#endif
    EXPECT_EQ(PolynomialValue({c, 0.0}, x), extended);

    // Everyday polynomials: product and sum formed together, stored once per term.
    struct Case {
        std::vector<double> c;
        double x;
        double expected;
        double naive;
    };
    const Case cases[] = {
        {{3.71, -6.89, 3.14}, 1.72, 2.2648639999999993, 2.2648639999999989},
        {{-0.24, -9.47, 2.36}, 4.8, -48.625599999999999, -48.625600000000006},
        {{9.63, -4.74, -8.34, -5.69}, 4.45, 711.93958375, 711.93958375000011},
        {{1.23, 5.63, 3.52}, 3.8, 42.675200000000004, 42.675199999999997},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        double naive = 0;
        const int n = static_cast<int>(k.c.size()) - 1;
        for (int j = 0; j <= n; ++j) {
            double power = 1;
            for (int i = 0; i < n - j; ++i)
                power = k.x * power;
            naive = power * k.c[j] + naive;
        }
        ASSERT_EQ(naive, k.naive);
        EXPECT_EQ(PolynomialValue(k.c, k.x), k.expected);
    }
}

TEST(PolynomialValue, OverflowRaises)
{
    EXPECT_THROW(PolynomialValue({1, 0, 0, 0, 0, 0, 0, 0}, 1e45), EOverflow); // in the power
    EXPECT_THROW(PolynomialValue({1e308, 1e308}, 1.0), EOverflow);            // in the sum
    EXPECT_EQ(PolynomialValue({1e308, -1e308}, 1.0), 0.0);
}

} // namespace
