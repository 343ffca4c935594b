// Real roots and extrema of a polynomial on an interval, against roots known exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/curve_points.h"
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

const Case kCases[] = {
    {"three simple roots",
     {1, -6, 11, -6},
     -10,
     10,
     {{Kind::Root, 1, 1},
      {Kind::Maximum, 2 - kThird, 1},
      {Kind::Root, 2, 1},
      {Kind::Minimum, 2 + kThird, 1},
      {Kind::Root, 3, 1}}},
    {"only the roots inside", {1, -6, 11, -6}, 2.5, 10, {{Kind::Minimum, 2 + kThird, 1}, {Kind::Root, 3, 1}}},
    {"a double root, also a turn",
     {1, 0, -3, 2},
     -10,
     10,
     {{Kind::Root, -2, 1}, {Kind::Maximum, -1, 1}, {Kind::Root, 1, 2}, {Kind::Minimum, 1, 1}}},
    {"a triple root, no turn", {1, -1.5, 0.75, -0.125}, -10, 10, {{Kind::Root, 0.5, 3}}},
    {"no real root", {1, 0, 1}, -10, 10, {{Kind::Minimum, 0, 1}}},
    {"a root that is no double", {1, 0, -2}, 1, 10, {{Kind::Root, std::sqrt(2.0L), 1}}},
    {"three roots a millionth apart",
     {1, -(3 + 3 * k20), 3 + 2 * k19 + 2 * k20 + k39, -(1 + k19 + k20 + k39)},
     0,
     2,
     {{Kind::Root, 1, 1},
      {Kind::Maximum, 1 + k20 - k20 / std::sqrt(3.0L), 1},
      {Kind::Root, 1 + k20, 1},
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
    {"degree seven, one sevenfold root", {1, -7, 21, -35, 35, -21, 7, -1}, -10, 10, {{Kind::Root, 1, 7}}},
};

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
