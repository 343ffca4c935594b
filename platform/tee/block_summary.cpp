// Building and querying the block summaries.
#include "platform/tee/block_summary.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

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

void BlockSummary::Update(const double* y, const TColor* colours, std::size_t count)
{
    if (valid_ >= count && blocks_.size() == (count + kBlockSize - 1) >> kBlockShift)
        return;
    const std::size_t first = std::min(valid_, count) >> kBlockShift;
    blocks_.resize((count + kBlockSize - 1) >> kBlockShift);
    for (std::size_t b = first; b < blocks_.size(); ++b) {
        const std::size_t begin = b << kBlockShift;
        const std::size_t end = std::min(begin + kBlockSize, count);
        Extremes range{kInfinity, -kInfinity};
        Scan(range, y, begin, end);
        bool oneColour = true;
        for (std::size_t i = begin + 1; i < end && oneColour; ++i)
            oneColour = colours[i] == colours[begin];
        blocks_[b] = Block{range.lower, range.upper, colours[begin], oneColour};
    }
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

std::size_t BlockSummary::ColourRunEnd(const TColor* colours, std::size_t begin, std::size_t end) const
{
    const TColor colour = colours[begin];
    std::size_t i = begin + 1;
    const std::size_t blockEnd = std::min(end, ((begin >> kBlockShift) + 1) << kBlockShift);
    for (; i < blockEnd; ++i)
        if (colours[i] != colour)
            return i;
    while (i + kBlockSize <= end) {
        const Block& block = blocks_[i >> kBlockShift];
        if (!block.oneColour || block.colour != colour)
            break;
        i += kBlockSize;
    }
    for (; i < end; ++i)
        if (colours[i] != colour)
            return i;
    return end;
}
