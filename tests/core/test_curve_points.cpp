// Real roots, extrema and inflections of a polynomial on an interval, against points known exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/curve_points.h"
#include "core/exact_arithmetic.h"
#include "core/sampling.h"

namespace {

using Kind = CurvePoint::Kind;

struct Expected {
    Kind kind;
    long double x; // exact, or as close as long double gets
    int multiplicity;
};

struct Case {
    const char* name;
    std::vector<double> c;
    double from;
    double to;
    std::vector<Expected> points;
};

const double k20 = std::ldexp(1.0, -20);
const double k19 = std::ldexp(1.0, -19);
const double k39 = std::ldexp(1.0, -39);
const double kBig = std::ldexp(1.0, 300);
const double kTiny = std::ldexp(1.0, -500);
const long double kThird = 1 / std::sqrt(3.0L);
const long double kPi = std::acos(-1.0L);

// The roots of x^3 - 4x + 1, by the trigonometric formula, ascending.
long double CubicRoot(int k)
{
    return 4 / std::sqrt(3.0L) * std::cos(std::acos(-3 * std::sqrt(3.0L) / 16) / 3 - 2 * kPi * (2 - k) / 3);
}

// Chebyshev's T7 = cos 7t at x = cos t, from `from` to 1: roots at t = (2k - 1) pi / 14,
// turns at t = k pi / 7, and p'' = 112 x (24 x^4 - 20 x^2 + 3) changes sign at 0 and at
// x^2 = (5 +- sqrt 7) / 12. At one x, root before inflection: the enumerators' order.
std::vector<Expected> Chebyshev7(long double from)
{
    std::vector<Expected> points = {{Kind::Inflection, 0, 1}};
    for (int k = 1; k <= 7; ++k)
        points.push_back({Kind::Root, k == 4 ? 0 : std::cos((2 * k - 1) * kPi / 14), 1});
    for (int k = 1; k <= 6; ++k)
        points.push_back({k % 2 == 1 ? Kind::Minimum : Kind::Maximum, std::cos(k * kPi / 7), 1});
    for (const long double root : {std::sqrt((5 - std::sqrt(7.0L)) / 12), std::sqrt((5 + std::sqrt(7.0L)) / 12)}) {
        points.push_back({Kind::Inflection, root, 1});
        points.push_back({Kind::Inflection, -root, 1});
    }
    std::erase_if(points, [from](const Expected& point) { return point.x < from; });
    std::sort(points.begin(), points.end(), [](const Expected& a, const Expected& b) {
        return a.x != b.x ? a.x < b.x : static_cast<int>(a.kind) < static_cast<int>(b.kind);
    });
    return points;
}

const Case kCases[] = {
    {"three simple roots",
     {1, -6, 11, -6},
     -10,
     10,
     {{Kind::Root, 1, 1},
      {Kind::Maximum, 2 - kThird, 1},
      {Kind::Root, 2, 1},
      {Kind::Inflection, 2, 1},
      {Kind::Minimum, 2 + kThird, 1},
      {Kind::Root, 3, 1}}},
    {"only the roots inside", {1, -6, 11, -6}, 2.5, 10, {{Kind::Minimum, 2 + kThird, 1}, {Kind::Root, 3, 1}}},
    {"a double root, also a turn",
     {1, 0, -3, 2},
     -10,
     10,
     {{Kind::Root, -2, 1},
      {Kind::Maximum, -1, 1},
      {Kind::Inflection, 0, 1},
      {Kind::Root, 1, 2},
      {Kind::Minimum, 1, 1}}},
    {"a triple root, no turn", {1, -1.5, 0.75, -0.125}, -10, 10, {{Kind::Root, 0.5, 3}, {Kind::Inflection, 0.5, 1}}},
    {"no real root", {1, 0, 1}, -10, 10, {{Kind::Minimum, 0, 1}}},
    {"a root that is no double", {1, 0, -2}, 1, 10, {{Kind::Root, std::sqrt(2.0L), 1}}},
    {"three roots a millionth apart",
     {1, -(3 + 3 * k20), 3 + 2 * k19 + 2 * k20 + k39, -(1 + k19 + k20 + k39)},
     0,
     2,
     {{Kind::Root, 1, 1},
      {Kind::Maximum, 1 + k20 - k20 / std::sqrt(3.0L), 1},
      {Kind::Root, 1 + k20, 1},
      {Kind::Inflection, 1 + k20, 1},
      {Kind::Minimum, 1 + k20 + k20 / std::sqrt(3.0L), 1},
      {Kind::Root, 1 + k19, 1}}},
    {"huge roots",
     {1, 2 * kBig, -3 * kBig* kBig},
     -1e300,
     1e300,
     {{Kind::Root, -3 * static_cast<long double>(kBig), 1}, {Kind::Minimum, -kBig, 1}, {Kind::Root, kBig, 1}}},
    {"tiny roots",
     {1, -4 * kTiny, 3 * kTiny* kTiny},
     -1,
     1,
     {{Kind::Root, kTiny, 1},
      {Kind::Minimum, 2 * static_cast<long double>(kTiny), 1},
      {Kind::Root, 3 * static_cast<long double>(kTiny), 1}}},
    {"tiny coefficients",
     {std::ldexp(1.0, -900), -3 * std::ldexp(1.0, -900), 2 * std::ldexp(1.0, -900)},
     -10,
     10,
     {{Kind::Root, 1, 1}, {Kind::Minimum, 1.5, 1}, {Kind::Root, 2, 1}}},
    {"leading zeros", {0, 0, 0, 1, -3, 2}, -10, 10, {{Kind::Root, 1, 1}, {Kind::Minimum, 1.5, 1}, {Kind::Root, 2, 1}}},
    {"a line", {2, -1}, -10, 10, {{Kind::Root, 0.5, 1}}},
    {"a constant", {5}, -10, 10, {}},
    {"degree seven, one sevenfold root",
     {1, -7, 21, -35, 35, -21, 7, -1},
     -10,
     10,
     {{Kind::Root, 1, 7}, {Kind::Inflection, 1, 5}}},
    {"x^4: the curvature keeps its sign", {1, 0, 0, 0, 0}, -10, 10, {{Kind::Root, 0, 4}, {Kind::Minimum, 0, 3}}},
    {"x^3 - 4x + 1",
     {1, 0, -4, 1},
     -10,
     10,
     {{Kind::Root, CubicRoot(0), 1},
      {Kind::Maximum, -2 / std::sqrt(3.0L), 1},
      {Kind::Inflection, 0, 1},
      {Kind::Root, CubicRoot(1), 1},
      {Kind::Minimum, 2 / std::sqrt(3.0L), 1},
      {Kind::Root, CubicRoot(2), 1}}},
    {"x^3 - 4x + 1 beside its inflection",
     {1, 0, -4, 1},
     0.5,
     10,
     {{Kind::Minimum, 2 / std::sqrt(3.0L), 1}, {Kind::Root, CubicRoot(2), 1}}},
    {"x^3 - 4x + 1 up to its inflection", {1, 0, -4, 1}, -1, 0, {{Kind::Inflection, 0, 1}}},
    {"(x - 1)^3 on [1, 1]", {1, -3, 3, -1}, 1, 1, {{Kind::Root, 1, 3}, {Kind::Inflection, 1, 1}}},
    {"x^5 + x: a threefold root of p''", {1, 0, 0, 0, 1, 0}, -10, 10, {{Kind::Root, 0, 1}, {Kind::Inflection, 0, 3}}},
    {"Chebyshev's T7", {64, 0, -112, 0, 56, 0, -7, 0}, -1, 1, Chebyshev7(-1)},
    {"Chebyshev's T7 from its inflection at 0", {64, 0, -112, 0, 56, 0, -7, 0}, 0, 1, Chebyshev7(0)},
    // x^2 (x - 3a) with a = 2^1000: the minimum at 2a and the inflection at a have values
    // beyond the double range.
    {"a turn and an inflection beyond the double range",
     {1, -3 * std::ldexp(1.0, 1000), 0, 0},
     -1e308,
     1e308,
     {{Kind::Root, 0, 2}, {Kind::Maximum, 0, 1}, {Kind::Root, 3 * std::ldexp(1.0L, 1000), 1}}},
};

// The exact sign of q at the midpoint between x and its neighbouring double towards `toward`.
int SignBetween(const exact::Coefficients& q, double x, double toward)
{
    return exact::ExactSignAt(q, exact::Midpoint(exact::DyadicOf(x), exact::DyadicOf(std::nextafter(x, toward))));
}

} // namespace

TEST(CurvePoints, FindsEveryRootAndTurnAtTheNearestDouble)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CurvePoints found = FindCurvePoints(c.c, c.from, c.to);
        EXPECT_FALSE(found.zeroPolynomial);
        ASSERT_EQ(found.points.size(), c.points.size());
        // No two of these roots round to one double: each root point is one true root.
        int roots = 0;
        for (const Expected& expected : c.points)
            roots += expected.kind == Kind::Root;
        EXPECT_EQ(found.rootCount, roots);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const CurvePoint& point = found.points[i];
            const Expected& expected = c.points[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(point.kind, expected.kind);
            EXPECT_EQ(point.multiplicity, expected.multiplicity);
            // The double nearest the exact point: no other double is closer.
            const long double error = std::fabs(point.x - expected.x);
            EXPECT_LE(error, std::fabs(std::nextafter(point.x, INFINITY) - expected.x)) << point.x;
            EXPECT_LE(error, std::fabs(std::nextafter(point.x, -INFINITY) - expected.x)) << point.x;
            if (point.kind == Kind::Root)
                EXPECT_EQ(point.y, 0);
            else
                EXPECT_EQ(point.y, PolynomialValue(c.c, point.x));
        }
    }
}

// The double nearest a point where p, p' or p'' changes sign is the one whose two half-way
// points to its neighbours have opposite exact signs (or, at a tie, the even one): a check
// that needs neither a closed form nor long double's accuracy.
TEST(CurvePoints, EachPointIsTheDoubleNearestASignChange)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const exact::Coefficients p = exact::IntegerCoefficients(c.c);
        const exact::Coefficients slope = exact::Derivative(p);
        const exact::Coefficients curvature = exact::Derivative(slope);
        for (const CurvePoint& point : FindCurvePoints(c.c, c.from, c.to).points) {
            SCOPED_TRACE(point.x);
            if (point.kind == Kind::Root && point.multiplicity % 2 == 0)
                continue; // p keeps its sign through it
            const exact::Coefficients& q = point.kind == Kind::Root         ? p
                                           : point.kind == Kind::Inflection ? curvature
                                                                            : slope;
            const int below = SignBetween(q, point.x, -INFINITY);
            const int above = SignBetween(q, point.x, INFINITY);
            if (below == 0 || above == 0) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(point.x) % 2, 0u) << "a tie, not to the even double";
            } else {
                EXPECT_EQ(below, -above);
            }
            if (point.kind == Kind::Minimum) {
                EXPECT_GT(above, 0);
            }
            if (point.kind == Kind::Maximum) {
                EXPECT_LT(above, 0);
            }
        }
    }
}

TEST(CurvePoints, ChebyshevInflectionsAreSymmetric)
{
    std::vector<double> inflections;
    for (const CurvePoint& point : FindCurvePoints({64, 0, -112, 0, 56, 0, -7, 0}, -1, 1).points)
        if (point.kind == Kind::Inflection)
            inflections.push_back(point.x);
    ASSERT_EQ(inflections.size(), 5u);
    for (std::size_t i = 0; i < inflections.size(); ++i)
        EXPECT_EQ(inflections[i], -inflections[inflections.size() - 1 - i]) << i;
}

// 10x^7 - 28x^6 + 21x^5 - 210 d x^2 with d = 2^-300: p'' = 420 (x^3 (x - 1)^2 - d) changes
// sign at 1 - 2^-150 and at 1 + 2^-150, both nearest 1.
TEST(CurvePoints, InflectionsThatRoundToOneDoubleAreOnePoint)
{
    const std::vector<double> c = {10, -28, 21, 0, 0, -210 * std::ldexp(1.0, -300), 0, 0};
    const exact::Coefficients curvature = exact::Derivative(exact::Derivative(exact::IntegerCoefficients(c)));
    ASSERT_LT(exact::ExactSignAt(curvature, exact::DyadicOf(1)), 0);
    ASSERT_GT(SignBetween(curvature, 1, -INFINITY), 0);
    ASSERT_GT(SignBetween(curvature, 1, INFINITY), 0);

    const CurvePoints found = FindCurvePoints(c, 0.5, 2);
    ASSERT_EQ(found.points.size(), 1u);
    EXPECT_EQ(found.points[0].kind, Kind::Inflection);
    EXPECT_EQ(found.points[0].x, 1);
    EXPECT_EQ(found.points[0].multiplicity, 1);
    EXPECT_EQ(found.points[0].y, PolynomialValue(c, 1));
}

// 15x^7 - 35x^6 + 21x^5 - 105 d x with d = 2^-300: p' = 105 (x^4 (x - 1)^2 - d) falls through
// zero at 1 - 2^-150 and rises at 1 + 2^-150, and p'' = 210 x^3 (3x - 2)(x - 1) changes sign
// at 2/3 and at 1. At the double 1: the maximum, the minimum, then the inflection.
TEST(CurvePoints, AtOneDoubleTheTurnsComeBeforeTheInflection)
{
    const std::vector<double> c = {15, -35, 21, 0, 0, 0, -105 * std::ldexp(1.0, -300), 0};
    const exact::Coefficients slope = exact::Derivative(exact::IntegerCoefficients(c));
    ASSERT_LT(exact::ExactSignAt(slope, exact::DyadicOf(1)), 0);
    ASSERT_GT(SignBetween(slope, 1, -INFINITY), 0);
    ASSERT_GT(SignBetween(slope, 1, INFINITY), 0);

    const CurvePoints found = FindCurvePoints(c, 0.5, 2);
    const Kind kinds[] = {Kind::Inflection, Kind::Maximum, Kind::Minimum, Kind::Inflection};
    const double xs[] = {2.0 / 3, 1, 1, 1};
    ASSERT_EQ(found.points.size(), 4u);
    for (std::size_t i = 0; i < found.points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found.points[i].kind, kinds[i]);
        EXPECT_EQ(found.points[i].x, xs[i]);
        EXPECT_EQ(found.points[i].multiplicity, 1);
        EXPECT_EQ(found.points[i].y, PolynomialValue(c, xs[i]));
    }
}

TEST(CurvePoints, ZeroPolynomialHasNoIsolatedRoots)
{
    const CurvePoints found = FindCurvePoints({0, 0, 0}, -1, 1);
    EXPECT_TRUE(found.zeroPolynomial);
    EXPECT_TRUE(found.points.empty());
}

// Products of (x - r)^m for small integers r, scaled by a power of two: the coefficients
// are doubles, every root and multiplicity is known, and the gcds and remainder
// sequences behind them meet every pattern of degrees a degree-7 polynomial has.
TEST(CurvePoints, EveryRootOfKnownProducts)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        const int scale = static_cast<int>(random() % 121) - 60;
        std::map<int, int> multiplicities;
        std::vector<double> c = {static_cast<double>(2 * static_cast<int>(random() % 5) + 1)};
        for (int degree = 1 + static_cast<int>(random() % 7); degree > 0;) {
            const int r = static_cast<int>(random() % 11) - 5;
            const int m = std::min(degree, 1 + static_cast<int>(random() % 3));
            multiplicities[r] += m;
            degree -= m;
            for (int k = 0; k < m; ++k) { // c times (x - r 2^scale)
                c.push_back(0);
                for (std::size_t j = c.size() - 1; j > 0; --j)
                    c[j] -= std::ldexp(r, scale) * c[j - 1];
            }
        }
        const double from = std::ldexp(-3.5, scale);
        const double to = std::ldexp(4.0, scale);
        std::string expected;
        int count = 0;
        for (const auto& [r, m] : multiplicities)
            if (std::ldexp(r, scale) >= from && std::ldexp(r, scale) <= to) {
                expected += std::to_string(r) + "^" + std::to_string(m) + " ";
                ++count;
            }
        std::string found;
        const CurvePoints points = FindCurvePoints(c, from, to);
        for (const CurvePoint& point : points.points)
            if (point.kind == Kind::Root)
                found += std::to_string(static_cast<int>(std::ldexp(point.x, -scale))) + "^" +
                         std::to_string(point.multiplicity) + " ";
        EXPECT_EQ(found, expected) << "trial " << trial;
        EXPECT_EQ(points.rootCount, count) << "trial " << trial;
    }
}
