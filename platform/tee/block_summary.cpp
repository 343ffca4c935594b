// Building and querying the block summaries.
#include "platform/tee/block_summary.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A tail of this many points or more is summarised on several threads: reading millions
// of values is memory-bound work that one thread cannot keep up with, while below this
// starting the threads would cost more than it saves.
constexpr std::size_t kParallelPoints = std::size_t{1} << 20;
constexpr unsigned kMostThreads = 6;

// Comparisons written so that a NaN changes neither bound.
void Widen(Extremes& range, double value)
{
    if (value < range.lower)
        range.lower = value;
    if (value > range.upper)
        range.upper = value;
}

void Scan(Extremes& range, const double* y, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i)
        Widen(range, y[i]);
}

} // namespace

void BlockSummary::Invalidate(std::size_t index)
{
    valid_ = std::min(valid_, index);
}

void BlockSummary::Update(const double* y, std::size_t count)
{
    if (valid_ >= count && blocks_.size() == (count + kBlockSize - 1) >> kBlockShift)
        return;
    const std::size_t first = std::min(valid_, count) >> kBlockShift;
    blocks_.resize((count + kBlockSize - 1) >> kBlockShift);
    const std::size_t last = blocks_.size();
    auto summarise = [this, y, count](std::size_t from, std::size_t to) {
        for (std::size_t b = from; b < to; ++b) {
            const std::size_t begin = b << kBlockShift;
            const std::size_t end = std::min(begin + kBlockSize, count);
            Extremes range{kInfinity, -kInfinity};
            Scan(range, y, begin, end);
            blocks_[b] = Block{range.lower, range.upper};
        }
    };
    const unsigned threads = ((last - first) << kBlockShift) >= kParallelPoints
                                 ? std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)
                                 : 1u;
    // Each thread its own run of whole blocks: no two write the same one.
    const std::size_t share = (last - first + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        const std::size_t from = std::min(last, first + t * share);
        helpers.emplace_back(summarise, from, std::min(last, from + share));
    }
    summarise(first, std::min(last, first + share));
    for (std::thread& helper : helpers)
        helper.join();
    valid_ = count;
}

Extremes BlockSummary::Range(const double* y, std::size_t begin, std::size_t end) const
{
    Extremes range{kInfinity, -kInfinity};
    const std::size_t firstWhole = (begin + kBlockSize - 1) >> kBlockShift;
    const std::size_t endWhole = end >> kBlockShift;
    if (firstWhole >= endWhole) {
        Scan(range, y, begin, end);
        return range;
    }
    Scan(range, y, begin, firstWhole << kBlockShift);
    for (std::size_t b = firstWhole; b < endWhole; ++b) {
        Widen(range, blocks_[b].lower);
        Widen(range, blocks_[b].upper);
    }
    Scan(range, y, endWhole << kBlockShift, end);
    return range;
}
