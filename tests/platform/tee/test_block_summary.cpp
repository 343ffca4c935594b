// Block summaries: the extremes of any range as a scan over every value gives them, whether
// the summaries were made in one go, on several threads, or a tail at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/tee/block_summary.h"

namespace {

Extremes Scanned(const std::vector<double>& y, std::size_t begin, std::size_t end)
{
    Extremes range{INFINITY, -INFINITY};
    for (std::size_t i = begin; i < end; ++i) {
        range.lower = std::fmin(range.lower, y[i]); // fmin and fmax pass NaNs over
        range.upper = std::fmax(range.upper, y[i]);
    }
    return range;
}

// The scan's answer for any range, without scanning millions of values for each: the
// extremes of every run of 1000 values, scanned once. (Runs of another length than the
// summaries' blocks, so that no fault of theirs at a block's edge is shared.)
class ScannedRanges {
public:
    explicit ScannedRanges(const std::vector<double>& y) : y_(y)
    {
        for (std::size_t begin = 0; begin < y.size(); begin += kRun)
            runs_.push_back(Scanned(y, begin, std::min(y.size(), begin + kRun)));
    }

    Extremes Range(std::size_t begin, std::size_t end) const
    {
        const std::size_t firstWhole = (begin + kRun - 1) / kRun, endWhole = end / kRun;
        if (firstWhole >= endWhole)
            return Scanned(y_, begin, end);
        Extremes range = Scanned(y_, begin, firstWhole * kRun);
        const Extremes tail = Scanned(y_, endWhole * kRun, end);
        for (std::size_t r = firstWhole; r < endWhole; ++r) {
            range.lower = std::fmin(range.lower, runs_[r].lower);
            range.upper = std::fmax(range.upper, runs_[r].upper);
        }
        range.lower = std::fmin(range.lower, tail.lower);
        range.upper = std::fmax(range.upper, tail.upper);
        return range;
    }

private:
    static constexpr std::size_t kRun = 1000;
    const std::vector<double>& y_;
    std::vector<Extremes> runs_;
};

// Ranges of every length, from a few values (within one block) to the whole series.
void ExpectRanges(const BlockSummary& summary, const std::vector<double>& y, std::mt19937_64& random)
{
    const ScannedRanges scanned(y);
    std::uniform_int_distribution<std::size_t> at(0, y.size());
    std::uniform_int_distribution<std::size_t> shortLength(0, 3 * BlockSummary::kBlockSize);
    for (int i = 0; i < 4000; ++i) {
        std::size_t begin = at(random), end = at(random);
        if (begin > end)
            std::swap(begin, end);
        if (i % 2 == 1)
            end = std::min(y.size(), begin + shortLength(random));
        const Extremes got = summary.Range(y.data(), begin, end);
        const Extremes want = scanned.Range(begin, end);
        if (want.Empty()) {
            ASSERT_TRUE(got.Empty()) << begin << ".." << end;
            continue;
        }
        ASSERT_EQ(got.lower, want.lower) << begin << ".." << end;
        ASSERT_EQ(got.upper, want.upper) << begin << ".." << end;
    }
}

TEST(BlockSummary, RangesAreTheScansWhateverTheWayTheyWereMade)
{
    std::mt19937_64 random(3);
    // All positive, so that a block left unsummarised (zero) would show in the lower bound.
    std::uniform_real_distribution<double> value(1, 1e6);
    // Enough points for the tail to be summarised on several threads, a NaN here and there,
    // and a size that is no whole number of blocks.
    std::vector<double> y(3'000'017);
    for (double& v : y)
        v = value(random);
    for (std::size_t i = 5; i < y.size(); i += 100'003)
        y[i] = std::nan("");
    y[1'234'567] = 1e300;
    y[2'999'999] = 0.5;

    BlockSummary whole;
    whole.Update(y.data(), y.size());
    ExpectRanges(whole, y, random);

    // A tail at a time, as a plot's points arrive, and then a change in the middle.
    BlockSummary inSteps;
    for (std::size_t n : {std::size_t{1000}, std::size_t{1'500'000}, y.size()})
        inSteps.Update(y.data(), n);
    ExpectRanges(inSteps, y, random);
    y[777'777] = 2e300;
    inSteps.Invalidate(777'777);
    inSteps.Update(y.data(), y.size());
    ExpectRanges(inSteps, y, random);
    EXPECT_EQ(inSteps.Range(y.data(), 0, y.size()).upper, 2e300);
}

} // namespace
