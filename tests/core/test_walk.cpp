// The walk over the interval: its bound, its accumulated abscissas, its overflow, its guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

Points Collect(const std::vector<double>& c, double start, double end, double step)
{
    Points points;
    Walk(c, start, end, step, [&](double x, double y) { points.emplace_back(x, y); });
    return points;
}

std::vector<double> Abscissas(const Points& points)
{
    std::vector<double> xs;
    for (const auto& p : points)
        xs.push_back(p.first);
    return xs;
}

TEST(Walk, BoundIsTheUnroundedEndPlusStep)
{
    struct Case {
        double start, end, step;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {0, 0.2, 0.1, {0, 0.1, 0.2}}, // 0.30000000000000004 passes a rounded bound only
        {1, 1.1, 0.1, {1, 1.1}},
        {0, 0.3, 0.1, {0, 0.1, 0.2, 0.30000000000000004}},
        {-1, 1, 1, {-1, 0, 1, 2}},
        {0,
         1,
         0.1,
         {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7, 0.7999999999999999, 0.8999999999999999,
          0.9999999999999999, 1.0999999999999999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        EXPECT_EQ(Abscissas(Collect({0.0}, c.start, c.end, c.step)), c.xs);
    }
}

TEST(Walk, WholeStepsFromMinusTenToTen)
{
    const Points points = Collect({2.0}, -10, 10, 1);
    ASSERT_EQ(points.size(), 22u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].first, -10.0 + static_cast<double>(i));
        EXPECT_EQ(points[i].second, 2.0);
    }
}

TEST(Walk, ValuesOfAParabola)
{
    const Points expected = {{-1, 1}, {0, 0}, {1, 1}, {2, 4}};
    EXPECT_EQ(Collect({1, 0, 0}, -1, 1, 1), expected);
}

// The power chain the walk uses gives the bits of the term-by-term evaluation.
TEST(Walk, AgreesWithPolynomialValue)
{
    const std::vector<double> c = {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61};
    const Points points = Collect(c, -3.7, 3.1, 0.001);
    ASSERT_EQ(points.size(), 6802u);
    for (const auto& [x, y] : points)
        ASSERT_EQ(y, PolynomialValue(c, x)) << "x = " << x;
}

TEST(Walk, OverflowInAValueKeepsThePointsBefore)
{
    // x^7 overflows from about 1.0875e44 on.
    Points points;
    EXPECT_THROW(
        Walk({1, 0, 0, 0, 0, 0, 0, 0}, 1e44, 1.2e44, 1e42, [&](double x, double y) { points.emplace_back(x, y); }),
        EOverflow);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_DOUBLE_EQ(points.back().first, 1.08e44);
    EXPECT_TRUE(std::isfinite(points.back().second));
    EXPECT_THROW(Power(7, points.back().first + 1e42), EOverflow);
}

TEST(Walk, OverflowOfTheAbscissaKeepsThePointsBefore)
{
    Points points;
    EXPECT_THROW(Walk({5.0}, 1.7e308, 1.75e308, 1e307, [&](double x, double y) { points.emplace_back(x, y); }),
                 EOverflow);
    EXPECT_EQ(points, (Points{{1.7e308, 5.0}}));
}

// The limit as it would be on a machine whose memory holds 10,000,000 points.
class TenMillionPoints : public testing::Test {
protected:
    void SetUp() override { SetMaxWalkPoints(10'000'000); }
    void TearDown() override { SetMaxWalkPoints(0); }
};

// The guard: refused walks say so before a single point.
TEST_F(TenMillionPoints, RefusesHopelessWalks)
{
    struct Case {
        const char* what;
        double start, end, step;
    };
    const Case cases[] = {
        {"p = 100 over a width of 20", -10, 10, StepFromAccuracy(100)},
        {"p = 16, X beyond 1", -10, 10, StepFromAccuracy(16)},
        {"p = 9 over a width of 20", -10, 10, StepFromAccuracy(9)}, // more than a series can index
        {"step below the spacing, few steps", 1e17, 1e17 + 32, 1},
        {"step below the spacing at the far end", 0, 1e17, 1e9}, // advances until 2^60
        {"the widest interval", -DBL_MAX, DBL_MAX, StepFromAccuracy(-100)},
        {"a zero step", 0, 1, 0},
        {"a negative step", 0, 1, -1},
        {"an infinite end", 0, INFINITY, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool emitted = false;
        try {
            Walk({1.0}, c.start, c.end, c.step, [&](double, double) { emitted = true; });
            ADD_FAILURE() << "not refused";
        } catch (const EWalkRefused&) {
            // the refusal the plot command reports
        } catch (const Exception& e) {
            ADD_FAILURE() << "refused with another kind of error: " << e.Message();
        }
        EXPECT_FALSE(emitted);
        EXPECT_THROW(CheckWalk(c.start, c.end, c.step), EWalkRefused);
    }
}

TEST(WalkLimit, AQuarterOfTheMemory)
{
    const double memory = PhysicalMemoryBytes();
    ASSERT_GT(memory, 0);
    EXPECT_EQ(MaxWalkPoints(), std::clamp(std::floor(memory / 4 / 16), 10'000'000.0, 2147483647.0));
    // p = 6 on -10..10, 20,000,001 points (320 MB), wherever 1.3 GB of memory is had.
    if (memory >= 1.3e9) {
        EXPECT_NO_THROW(CheckWalk(-10, 10, StepFromAccuracy(6)));
    }
    SetMaxWalkPoints(123);
    EXPECT_EQ(MaxWalkPoints(), 123);
    SetMaxWalkPoints(0);
    EXPECT_GE(MaxWalkPoints(), 10'000'000);
}

TEST_F(TenMillionPoints, TheLimitIsExact)
{
    // Whole steps from 0 to end give end + 2 points.
    EXPECT_NO_THROW(CheckWalk(0, 9'999'998, 1));
    EXPECT_THROW(CheckWalk(0, 9'999'999, 1), EWalkRefused);
    // 0 .. 1 at p = 7 would be 10,000,002 points; at p = 6 1,000,002.
    EXPECT_THROW(CheckWalk(0, 1, StepFromAccuracy(7)), EWalkRefused);
    EXPECT_NO_THROW(CheckWalk(0, 1, StepFromAccuracy(6)));
    EXPECT_NO_THROW(CheckWalk(-10, 10, StepFromAccuracy(5)));
}

TEST(WalkGuard, AcceptsWalksThatEndInAnOverflow)
{
    EXPECT_NO_THROW(CheckWalk(1.7e308, 1.75e308, 1e307));
    EXPECT_NO_THROW(CheckWalk(-DBL_MAX, DBL_MAX, DBL_MAX / 4));
}

// Every accuracy the window allows, over intervals from everyday to extreme: the guard
// either refuses at once or the walk finishes within the limit.
TEST_F(TenMillionPoints, EveryAccuracyFinishesOrIsRefused)
{
    const std::pair<double, double> intervals[] = {
        {-10, 10},
        {0, 1},
        {-1e300, 1e300},
        {1e15, 1e15 + 1},
        {1e-300, 2e-300},
        {-5e-324, 5e-324},
        {DBL_MAX / 2, DBL_MAX},
        {123456.5, 123457.25},
    };
    for (const auto& [start, end] : intervals) {
        for (int p = -100; p <= 100; ++p) {
            const double step = StepFromAccuracy(p);
            double points = 0;
            try {
                Walk({1.0}, start, end, step, [&](double, double) { ++points; });
            } catch (const EOverflow&) {
                // the walk ran into the end of the double range after its points
            } catch (const Exception& e) {
                ASSERT_NE(dynamic_cast<const EWalkRefused*>(&e), nullptr) << e.Message();
                continue;
            }
            ASSERT_LE(points, MaxWalkPoints()) << start << ".." << end << " p = " << p;
            ASSERT_GE(points, 1) << start << ".." << end << " p = " << p;
        }
    }
}

} // namespace
