// The walk on several threads gives the one-thread walk's points, bit for bit, on every path.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic_paths.h"
#include "core/parallel_walk.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

// Walks a polynomial once through WalkBlocks on the calling thread and again through WalkInto at
// several thread counts, and requires the same points and the same overflow flag. Both sides
// gather their output in the same struct, so ExpectSame can compare them field by field. The
// arithmetic path and the thread count are settings that outlast a call: the fixture chooses the
// path, and each use of a thread count ends by setting it to 0. A last test covers cancelling and
// the progress count.
struct Walked {
    std::vector<double> xs;
    std::vector<double> ys;
    bool overflow = false;
};

// The reference: the blocks as the one-thread walk hands them over.
Walked OneThread(const std::vector<double>& c, const WalkPlan& plan)
{
    Walked w;
    try {
        // Blocks are copied as they arrive, so when EOverflow ends the walk the points handed over
        // before it remain and are compared too.
        WalkBlocks(c, plan, [&](const double* xs, const double* ys, std::size_t n) {
            w.xs.insert(w.xs.end(), xs, xs + n);
            w.ys.insert(w.ys.end(), ys, ys + n);
        });
    } catch (const EOverflow&) {
        w.overflow = true;
    }
    return w;
}

Walked Threads(const std::vector<double>& c, const WalkPlan& plan, unsigned threads)
{
    SetWalkThreads(threads);
    std::vector<double> xs(plan.MaxPoints() + 1), ys(plan.MaxPoints() + 1);
    const WalkResult result = WalkInto(c, plan, xs.data(), ys.data());
    SetWalkThreads(0);
    EXPECT_FALSE(result.cancelled);
    xs.resize(result.count);
    ys.resize(result.count);
    return {xs, ys, result.overflow};
}

// Comparing bits tells +0 from -0, which == would not, and lets a NaN match an identical NaN. The
// sizes are compared first because the loop indexes both vectors by the length of a.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}

void ExpectSame(const std::vector<double>& c, double start, double end, double step)
{
    const WalkPlan plan = CheckWalk(start, end, step);
    const Walked expected = OneThread(c, plan);
    // One thread is included to hold WalkInto itself to WalkBlocks.
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        const Walked got = Threads(c, plan, threads);
        EXPECT_EQ(got.xs.size(), expected.xs.size()) << threads << " threads";
        EXPECT_TRUE(SameBits(got.xs, expected.xs)) << threads << " threads";
        EXPECT_TRUE(SameBits(got.ys, expected.ys)) << threads << " threads";
        EXPECT_EQ(got.overflow, expected.overflow) << threads << " threads";
    }
}

// The path set here serves the reference and the threaded walks alike, so a mismatch comes from
// how the walk is run, not from a difference between paths.
class ParallelWalk : public testing::TestWithParam<ArithmeticPath> {
protected:
    void SetUp() override
    {
        const std::vector<ArithmeticPath> available = AvailableArithmeticPaths();
        // The suite is instantiated with four fixed paths, so one this machine lacks is skipped,
        // not failed.
        if (std::find(available.begin(), available.end(), GetParam()) == available.end())
            GTEST_SKIP() << "not on this machine";
        previous_ = CurrentArithmeticPath();
        UseArithmeticPath(GetParam());
    }
    void TearDown() override { UseArithmeticPath(previous_); }
    ArithmeticPath previous_{};
};

TEST_P(ParallelWalk, CasesThatEndEveryWay)
{
    struct Case {
        std::vector<double> c;
        double start, end, step;
    };
    // Coefficients run from the highest power down. In the third case 1e300 x^2 passes the largest
    // double near x = 13,408, about 134,000 points into a walk of a million.
    const Case cases[] = {
        {{1, 0, -4, 1}, -10, 10, 1e-4}, // 200,002 points, the bound ends it
        {{0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 1e-3, -0.61}, -1, 1.2, 1e-5},
        {{1e300, 0, 0}, -1e-3, 1e5, 0.1},                                        // a value overflows mid-walk
        {{2, 1}, 1.7976931348623157e308 - 3e302, 1.7976931348623157e308, 1e298}, // the abscissa does
        {{5}, 0, 1, 1e-5},                                                       // a constant
        {{1, 0}, 0, 1e-300, 1e-306},                                             // among tiny abscissas
        {{1, -3, 3, -1}, 0.999, 1.001, 1e-8},                                    // many hard lanes near a triple root
        {{1, 2, 3}, 0, 100, 10},                                                 // too short to share out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end) + " step " + std::to_string(c.step));
        ExpectSame(c.c, c.start, c.end, c.step);
    }
}

TEST_P(ParallelWalk, RandomWalks)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> unit(-1, 1);
    // With |x| at most about 101 and coefficients below 2^40, values stay near 1e26 at most, so
    // overflow is left to the table above.
    std::uniform_int_distribution<int> degree(0, 7), exponent(-40, 40), points(10'000, 600'000);
    for (int i = 0; i < 24; ++i) {
        std::vector<double> c;
        const int n = degree(random);
        for (int k = 0; k <= n; ++k)
            c.push_back(std::ldexp(unit(random), exponent(random)));
        const double start = unit(random) * 50;
        const double end = start + 1 + std::fabs(unit(random)) * 50;
        const double step = (end - start) / points(random);
        SCOPED_TRACE(i);
        ExpectSame(c, start, end, step);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ParallelWalk,
                         testing::Values(ArithmeticPath::X87, ArithmeticPath::Portable, ArithmeticPath::Avx2,
                                         ArithmeticPath::Avx512));

TEST(ParallelWalkControl, ACancelledWalkSaysSo)
{
    const WalkPlan plan = CheckWalk(-10, 10, 1e-5);
    std::vector<double> xs(plan.MaxPoints()), ys(plan.MaxPoints());
    for (unsigned threads : {1u, 4u}) {
        SetWalkThreads(threads);
        WalkProgress progress;
        // Set before the walk starts, so the outcome does not depend on timing.
        progress.cancel = true;
        EXPECT_TRUE(WalkInto({1, 2}, plan, xs.data(), ys.data(), &progress).cancelled);
        // Run through, the progress counts every point.
        WalkProgress counted;
        const WalkResult result = WalkInto({1, 2}, plan, xs.data(), ys.data(), &counted);
        EXPECT_FALSE(result.cancelled);
        // 20 / 1e-5 is 2,000,000 steps, hence 2,000,001 points up to 10, and one more because the
        // walk's bound is end + step.
        EXPECT_EQ(result.count, 2'000'002u); // -10, ..., 10.00001
        EXPECT_GE(counted.points.load(), result.count);
    }
    SetWalkThreads(0);
}

} // namespace
