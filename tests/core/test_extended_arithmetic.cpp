// The extended format's stores done without the x87, on every arithmetic path: against
// the x87 itself where the compiler has it, against the exact software path everywhere,
// and against values the x87 gave, written down.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic_paths.h"
#include "core/extended_ops.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/soft_extended.h"

namespace {

using namespace extended_ops;

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

std::string Hex(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// How many random cases: KRZYWNIK_ARITHMETIC_CASES, for the long comparison run outside
// the usual tests.
long CaseCount()
{
    const char* text = std::getenv("KRZYWNIK_ARITHMETIC_CASES");
    return text ? std::atol(text) : 1'000'000;
}

// Doubles that find the hard cases: every exponent, the ends of the range and the
// denormals, short significands (whose products tie at 64 bits), and sums that cancel.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    double Next()
    {
        std::uint64_t fraction = random_() & kFractionBits;
        if (random_() % 3 == 0) {
            const int kept = 1 + static_cast<int>(random_() % 52);
            fraction &= ~((std::uint64_t(1) << (52 - kept)) - 1);
        }
        std::uint64_t exponent = 0;
        switch (random_() % 6) {
        case 0: exponent = random_() % 2047; break;
        case 1: exponent = random_() % 60; break;
        case 2: exponent = 2046 - random_() % 60; break;
        default: exponent = 1023 - 30 + random_() % 60; break;
        }
        return std::bit_cast<double>((random_() << 63) | (exponent << 52) | fraction);
    }

    // A third operand that often nearly cancels a * b.
    double Addend(double a, double b)
    {
        switch (random_() % 4) {
        case 0: return -(a * b);
        case 1: return -(a * b) * (1 + static_cast<double>(static_cast<int>(random_() % 2001) - 1000) * 0x1p-52);
        default: return Next();
        }
    }

private:
    std::mt19937_64 random_;
};

// Results the x87 gave for cases where the two roundings matter, or the range does.
TEST(ExtendedStores, KnownResults)
{
    struct Case {
        double a, b, c;
        double product;    // a * b stored
        double productSum; // a * b + c stored, the product held in 64 bits
    };
    const Case cases[] = {
        // 47.21^2 rounds to a tie at 64 bits, which ties-to-even takes down.
        {0x1.79ae147ae147bp+5, 0x1.79ae147ae147bp+5, 0, 0x1.16991758e2196p+11, 0x1.16991758e2196p+11},
        {0x1.999999999999ap-4, 0x1.3333333333333p-2, 0x1.6666666666666p-1, 0x1.eb851eb851eb8p-6, 0x1.75c28f5c28f5cp-1},
        // The product's 64-bit rounding survives the cancellation: a fused multiply-add
        // would give 2^-53 - 2^-105.
        {0x1.0000000000001p+0, 0x1.fffffffffffffp-1, -1, 1, 0x1p-53},
        {3, 0x1.5555555555555p-2, -1, 1, -0x1p-54},
        {DBL_MAX, 0x1.0000000000001p+0, 0, HUGE_VAL, HUGE_VAL},
        {0x0.0000000000018p-1022, 0x1.0000000000001p-3, 0, 0x0.0000000000003p-1022, 0x0.0000000000003p-1022},
        {-0.0, 5, 0, -0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.a) + " * " + Hex(c.b) + " + " + Hex(c.c));
        EXPECT_PRED2(SameBits, StoredProduct(c.a, c.b), c.product);
        EXPECT_PRED2(SameBits, SoftStoredProduct(c.a, c.b), c.product);
        EXPECT_PRED2(SameBits, StoredProductSum(c.a, c.b, c.c), c.productSum);
        EXPECT_PRED2(SameBits, SoftStoredProductSum(c.a, c.b, c.c), c.productSum);
    }
    EXPECT_PRED2(SameBits, SoftStoredReciprocal(3), 0x1.5555555555555p-2);
    EXPECT_PRED2(SameBits, SoftStoredReciprocal(DBL_MAX), 0x0.4p-1022);
    EXPECT_PRED2(SameBits, SoftStoredReciprocal(0x0.5089620deefc6p-1022), 0x1.96dee2d07b0e6p+1023);
    EXPECT_TRUE(std::isinf(SoftStoredReciprocal(0x0.0000000000001p-1022)));
    // A sum whose 64-bit rounding is a tie between doubles, taken to the even one.
    EXPECT_PRED2(SameBits, StoredSum(1, 0x1.4004p-51), 1 + 0x1p-51);
    EXPECT_PRED2(SameBits, SoftStoredSum(1, 0x1.4004p-51), 1 + 0x1p-51);
    EXPECT_PRED2(SameBits, StoredSum(-0.0, -0.0), -0.0);
}

// The scalar fast stores against the exact software path, which is itself held to the
// x87 where there is one.
TEST(ExtendedStores, RandomCasesAgree)
{
    Operands operands(20261216);
    const long count = CaseCount();
    long doubleRounded = 0; // cases where a direct double operation would differ
    long failures = 0;
    for (long i = 0; i < count && failures < 10; ++i) {
        const double a = operands.Next();
        const double b = operands.Next();
        const double c = operands.Addend(a, b);
        const double product = SoftStoredProduct(a, b);
        const double sum = SoftStoredSum(a, c);
        const double productSum = SoftStoredProductSum(a, b, c);
        const double reciprocal = a != 0 ? SoftStoredReciprocal(a) : 0;
#if KRZYWNIK_HAS_X87
        using X87 = long double;
        const bool x87Agrees = SameBits(product, static_cast<double>(static_cast<X87>(a) * b)) &&
                               SameBits(sum, static_cast<double>(static_cast<X87>(a) + c)) &&
                               SameBits(productSum, static_cast<double>(static_cast<X87>(a) * b + c)) &&
                               (a == 0 || SameBits(reciprocal, static_cast<double>(1 / static_cast<X87>(a))));
        EXPECT_TRUE(x87Agrees) << Hex(a) << " " << Hex(b) << " " << Hex(c);
        failures += !x87Agrees;
#endif
        const bool fastAgrees = SameBits(StoredProduct(a, b), product) && SameBits(StoredSum(a, c), sum) &&
                                SameBits(StoredProductSum(a, b, c), productSum);
        EXPECT_TRUE(fastAgrees) << Hex(a) << " " << Hex(b) << " " << Hex(c);
        failures += !fastAgrees;
        doubleRounded += !SameBits(product, a * b) || !SameBits(productSum, std::fma(a, b, c));
        (void)reciprocal;
    }
    EXPECT_GT(doubleRounded, count / 1000) << "the cases must include double roundings";
}

// The points of a walk on one path, and where it stopped.
struct Walked {
    std::vector<double> xs, ys;
    bool overflow = false;
};

Walked WalkOn(ArithmeticPath path, const std::vector<double>& c, double start, double end, double step)
{
    UseArithmeticPath(path);
    Walked walked;
    try {
        Walk(c, start, end, step, [&](double x, double y) {
            walked.xs.push_back(x);
            walked.ys.push_back(y);
        });
    } catch (const EOverflow&) {
        walked.overflow = true;
    }
    return walked;
}

// The same walk with every store done in software, one point at a time.
Walked SoftWalk(const std::vector<double>& c, double start, double end, double step)
{
    Walked walked;
    const SoftExtended bound = ExtendedSum(SoftExtended::FromDouble(end), SoftExtended::FromDouble(step));
    const std::size_t n = c.size() - 1;
    for (double x = start; CompareExtended(bound, SoftExtended::FromDouble(x)) >= 0;) {
        const double base = x == 0 ? 0.0 : x;
        std::vector<double> power(n + 1, 1.0);
        for (std::size_t k = 1; k <= n; ++k)
            power[k] = SoftStoredProduct(base, power[k - 1]);
        double y = 0;
        for (std::size_t j = 0; j <= n; ++j)
            y = SoftStoredProductSum(power[n - j], c[j], y);
        if (!std::isfinite(y)) {
            walked.overflow = true;
            break;
        }
        walked.xs.push_back(x);
        walked.ys.push_back(y);
        x = SoftStoredSum(x, step);
        if (std::isinf(x)) {
            walked.overflow = true;
            break;
        }
    }
    return walked;
}

void ExpectSameWalk(const Walked& walked, const Walked& expected)
{
    ASSERT_EQ(walked.xs.size(), expected.xs.size());
    EXPECT_EQ(walked.overflow, expected.overflow);
    for (std::size_t i = 0; i < walked.xs.size(); ++i) {
        ASSERT_PRED2(SameBits, walked.xs[i], expected.xs[i]) << "point " << i;
        ASSERT_PRED2(SameBits, walked.ys[i], expected.ys[i]) << "point " << i << " at x = " << Hex(walked.xs[i]);
    }
}

struct WalkCase {
    const char* what;
    std::vector<double> c;
    double start, end, step;
};

// Walks that reach every branch of the kernels: the range-checked and unchecked
// evaluation, zero coefficients, x = 0 and -0, denormal and overflowing values, abscissas
// whose sums round to a tie at 64 bits, overflows of X and of Y.
const std::vector<WalkCase>& Walks()
{
    static const std::vector<WalkCase> walks = {
        {"degree 7", {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61}, -3.7, 3.1, 0.001},
        {"through zero from -0", {1, 0, -2, 0, 0.5}, -0.0, 1, 1.0 / 64},
        {"zero coefficients", {0, 0, 3, 0, 0, 0, 0, 0}, -2, 2, 0.01},
        {"the zero polynomial", {0, -0.0, 0}, -1, 1, 0.25},
        {"degree 0", {-4.25}, 0, 10, 0.5},
        {"abscissas that tie at 64 bits", {1, -1, 0.5}, 1, 1 + 1e-13, 0x1.4004p-51},
        {"large abscissas", {1e-30, -3, 7}, 1e20, 1.0000001e20, 1e12},
        {"tiny abscissas", {1, 1, 1, 1, 1, 1, 1, 1}, 1e-50, 3e-50, 1e-52},
        {"denormal powers", {2.5, 0, 0, 0, 0, 0, 0, 1}, -1e-46, 1e-46, 1e-48},
        {"huge coefficients", {1e300, 1e-300, 0, 1}, -2, 2, 0.003},
        {"Y overflows", {1e300, 0, 0}, 1e3, 1e5, 7.3},
        {"X overflows", {1}, DBL_MAX * 0.75, DBL_MAX, DBL_MAX / 16},
        {"integers", {1, -3, 0, 2}, -100, 100, 1},
        {"cancelling near roots", {1, 0, -2}, 1.4142, 1.4143, 1e-9},
    };
    return walks;
}

TEST(WalkPaths, EveryPathGivesTheExactBits)
{
    const ArithmeticPath saved = CurrentArithmeticPath();
    for (const WalkCase& walk : Walks()) {
        SCOPED_TRACE(walk.what);
        const Walked expected = SoftWalk(walk.c, walk.start, walk.end, walk.step);
        ASSERT_FALSE(expected.xs.empty());
        for (ArithmeticPath path : AvailableArithmeticPaths()) {
            SCOPED_TRACE(ArithmeticPathName(path));
            ExpectSameWalk(WalkOn(path, walk.c, walk.start, walk.end, walk.step), expected);
        }
    }
    UseArithmeticPath(saved);
}

// Random polynomials over random intervals, each path beside the x87 (or, without one,
// the portable path beside the software walk).
TEST(WalkPaths, RandomWalksAgree)
{
    const ArithmeticPath saved = CurrentArithmeticPath();
    std::mt19937_64 random(7);
    Operands operands(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int w = 0; w < 300; ++w) {
        const std::size_t n = random() % 8;
        std::vector<double> c(n + 1);
        for (double& coefficient : c)
            coefficient = random() % 4 == 0 ? operands.Next() : unit(random) * std::ldexp(1.0, random() % 40 - 20);
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 200) - 100);
        const double start = unit(random) * scale;
        const double step = scale * std::ldexp(1.0, -10) * (1 + unit(random) / 2);
        const double end = start + step * static_cast<double>(random() % 600);
        SCOPED_TRACE("walk " + std::to_string(w) + ": " + Hex(start) + " step " + Hex(step));
        const ArithmeticPath reference = KRZYWNIK_HAS_X87 ? ArithmeticPath::X87 : ArithmeticPath::Portable;
        const Walked expected =
            KRZYWNIK_HAS_X87 ? WalkOn(reference, c, start, end, step) : SoftWalk(c, start, end, step);
        for (ArithmeticPath path : AvailableArithmeticPaths()) {
            if (path != reference || !KRZYWNIK_HAS_X87)
                ExpectSameWalk(WalkOn(path, c, start, end, step), expected);
        }
    }
    UseArithmeticPath(saved);
}

// The guard counts exactly near its limit and where X could stall: every path counts
// the same, refuses the same walks, and its count is the walk's.
TEST(WalkPaths, TheGuardCountsAlike)
{
    const ArithmeticPath saved = CurrentArithmeticPath();
    // At the limit of a machine whose memory holds 10,000,000 points, where the guard counts.
    SetMaxWalkPoints(10'000'000);
    struct Case {
        double start, end, step;
        bool refused;
    };
    const Case cases[] = {
        {0, 9'999'998 * 0.1, 0.1, false},   {0, 10'000'001 * 0.1, 0.1, true},
        {1e16, 1e16 + 100, 1, true},    // 1e16 + 1 is 1e16 again
        {1e16, 1e16 + 100, 1.5, false}, // ... but 1e16 + 1.5 moves on by 2
        {1, 1 + 1e-9, 0x1.4004p-51, false}, {0, 5e-320, 5e-324, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.start) + " .. " + Hex(c.end) + " step " + Hex(c.step));
        std::vector<std::size_t> counts;
        for (ArithmeticPath path : AvailableArithmeticPaths()) {
            SCOPED_TRACE(ArithmeticPathName(path));
            UseArithmeticPath(path);
            if (c.refused) {
                EXPECT_THROW(CheckWalk(c.start, c.end, c.step), EWalkRefused);
                continue;
            }
            const std::size_t count = CheckWalk(c.start, c.end, c.step).MaxPoints();
            std::size_t walked = 0;
            Walk({1}, c.start, c.end, c.step, [&](double, double) { ++walked; });
            EXPECT_GE(count, walked);
            EXPECT_LE(count, walked + 4) << "the estimate's margin is a few points";
            counts.push_back(count);
        }
        if (!counts.empty()) {
            EXPECT_EQ(std::count(counts.begin(), counts.end(), counts.front()), static_cast<long>(counts.size()));
        }
    }
    UseArithmeticPath(saved);
    SetMaxWalkPoints(0);
}

TEST(WalkPaths, TheFastestIsTakenByDefault)
{
    const std::vector<ArithmeticPath> paths = AvailableArithmeticPaths();
    ASSERT_FALSE(paths.empty());
    const ArithmeticPath current = CurrentArithmeticPath();
    EXPECT_NE(std::find(paths.begin(), paths.end(), current), paths.end());
#if KRZYWNIK_HAS_AVX_KERNELS
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl")) {
        EXPECT_EQ(current, ArithmeticPath::Avx512);
    }
#endif
}

} // namespace
