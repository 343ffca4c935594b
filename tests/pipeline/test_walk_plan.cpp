// What the walk's guard gives back: a bound on the points the walk emits, exact where it
// counted them, and the walk of its plan handed over a block at a time.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/sampling.h"
#include "platform/rtl/exceptions.h"

namespace {

// The walk as its contract describes it, a point at a time: X accumulated in extended
// precision and stored, Y the polynomial's value there, until X passes end + step or a
// value overflows.
class ReferenceWalk {
public:
    ReferenceWalk(const std::vector<double>& c, double start, double end, double step)
        : c_(c), x_(start), bound_(static_cast<long double>(end) + step), step_(step)
    {
    }

    bool Next(double& x, double& y)
    {
        if (over_ || !(bound_ >= x_))
            return false;
        try {
            y = PolynomialValue(c_, x_);
        } catch (const EOverflow&) {
            over_ = true;
            return false;
        }
        x = x_;
        const double next = static_cast<double>(static_cast<long double>(x_) + step_);
        over_ = std::isinf(next);
        x_ = next;
        return true;
    }

private:
    const std::vector<double>& c_;
    double x_;
    long double bound_;
    double step_;
    bool over_ = false;
};

struct Case {
    const char* name;
    std::vector<double> c;
    double start, end, step;
    bool exact;     // the guard counts these points one by one
    bool overflows; // the walk ends with EOverflow
};

const Case kCases[] = {
    {"2,000,002 points estimated", {0.37, -1.9, 2.25, 0.001, -7.5, 3.3, 0.001, -0.61}, -10, 10, 1e-5, false, false},
    {"exactly the most points a walk may emit", {2}, 0, 9'999'998, 1, true, false},
    {"a step of a few units in the last place", {1, 0}, 1, 1 + 1e-10, 1e-15, true, false},
    {"a few points", {1, 0, -1}, -1, 1, 0.3, false, false},
    {"a value overflows", {1, 0, 0, 0, 0, 0, 0, 0}, 1e44, 1.2e44, 1e42, false, true},
    {"X overflows", {5}, 1.7e308, 1.75e308, 1e307, false, true},
    {"the whole double range, X overflowing past it", {1, 0}, -DBL_MAX, DBL_MAX, DBL_MAX / 4, false, true},
    {"not a single point", {1}, 5, 1, 1, true, false},
};

// The limit as on a machine whose memory holds 10,000,000 points: the guard counts exactly
// near it.
class WalkPlanAtTenMillion : public testing::Test {
protected:
    void SetUp() override { SetMaxWalkPoints(10'000'000); }
    void TearDown() override { SetMaxWalkPoints(0); }
};

TEST_F(WalkPlanAtTenMillion, BoundsTheWalkAndItsBlocksAreTheWalk)
{
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const WalkPlan plan = CheckWalk(test.start, test.end, test.step);
        EXPECT_EQ(plan.Start(), test.start);
        EXPECT_EQ(plan.End(), test.end);
        EXPECT_EQ(plan.Step(), test.step);

        ReferenceWalk reference(test.c, test.start, test.end, test.step);
        std::size_t points = 0;
        std::size_t mismatches = 0;
        std::size_t badBlocks = 0;
        bool overflowed = false;
        try {
            WalkBlocks(test.c, plan, [&](const double* xs, const double* ys, std::size_t count) {
                if (count == 0 || count > detail::WalkBlock::kCapacity)
                    ++badBlocks;
                for (std::size_t i = 0; i < count; ++i) {
                    double x = 0;
                    double y = 0;
                    if (!reference.Next(x, y) ||
                        std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(xs[i]) ||
                        std::bit_cast<std::uint64_t>(y) != std::bit_cast<std::uint64_t>(ys[i]))
                        ++mismatches;
                }
                points += count;
            });
        } catch (const EOverflow&) {
            overflowed = true;
        }
        double x = 0;
        double y = 0;
        EXPECT_FALSE(reference.Next(x, y)) << "the walk stopped before the point at " << x;
        EXPECT_EQ(mismatches, 0u);
        EXPECT_EQ(badBlocks, 0u);
        EXPECT_EQ(overflowed, test.overflows);

        EXPECT_LE(points, plan.MaxPoints());
        if (test.exact) {
            EXPECT_EQ(plan.MaxPoints(), points);
        } else if (!test.overflows) {
            EXPECT_LE(plan.MaxPoints(), points + 4) << "storage of the bound's size would lie unused";
        }
    }
}

// Walk, the point at a time form, still checks first: a refused walk emits nothing.
TEST_F(WalkPlanAtTenMillion, WalkStillChecksFirst)
{
    bool emitted = false;
    EXPECT_THROW(Walk({1.0}, 0, 1, StepFromAccuracy(8), [&](double, double) { emitted = true; }), EWalkRefused);
    EXPECT_FALSE(emitted);
    EXPECT_THROW(CheckWalk(0, 9'999'999, 1), EWalkRefused);
}

} // namespace
