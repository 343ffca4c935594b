// Per-block extremes of a series, so a repaint need not read every point.
#pragma once

#include <cstddef>
#include <vector>

// The smallest and largest of a run of values; empty when lower > upper.
struct Extremes {
    double lower;
    double upper;
    bool Empty() const { return !(lower <= upper); }
};

// Summarises the series in blocks of 128 points: their Y extremes. A column
// of the picture that covers thousands of points then costs a few block
// reads. Kept up to date lazily:
// appending costs nothing here; the next repaint summarises the new tail, and
// an insertion or a clear only moves back the point up to which the
// summaries hold.
class BlockSummary {
public:
    static constexpr std::size_t kBlockShift = 7;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;

    // Points from index on have changed or moved.
    void Invalidate(std::size_t index);

    // Brings the summaries up to date for the first count points.
    void Update(const double* y, std::size_t count);

    // Extremes of y over [begin, end); NaN values are passed over. Needs Update first.
    Extremes Range(const double* y, std::size_t begin, std::size_t end) const;

    std::size_t MemoryBytes() const { return blocks_.capacity() * sizeof(Block); }

private:
    struct Block {
        double lower;
        double upper;
    };

    std::vector<Block> blocks_;
    std::size_t valid_ = 0; // points covered by up-to-date summaries
};
