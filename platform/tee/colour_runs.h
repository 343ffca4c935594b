// The colours of a series' points, held as runs of one colour.
#pragma once

#include "platform/vcl/colors.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A plot gives all its points one colour, so a colour a point would cost four
// bytes a point for one fact. Runs cost one entry per change of colour; even a
// series that changes colour at every point costs only twice the plain array.
// Neighbouring runs always differ in colour, so a run's end is where the colour
// changes.
class ColourRuns {
public:
    std::size_t Size() const { return size_; }

    // The colour of point i, which must be one of the points held.
    TColor At(std::size_t i) const
    {
        if (runs_.size() == 1)
            return runs_.front().colour;
        return runs_[RunOf(i)].colour;
    }

    // The first index in (begin, end) whose colour differs from point begin's, or end.
    std::size_t RunEnd(std::size_t begin, std::size_t end) const;

    // count points of one colour after the last.
    void Append(TColor colour, std::size_t count)
    {
        if (count == 0)
            return;
        if (size_ == 0 || colour != last_)
            StartRun(colour);
        size_ += count;
    }

    // A point of this colour at index (at most Size()); the points from there on move one place up.
    void Insert(std::size_t index, TColor colour);

    // Keeps the capacity for the next plot.
    void Clear()
    {
        runs_.clear();
        size_ = 0;
    }

    std::size_t RunCount() const { return runs_.size(); }
    std::size_t MemoryBytes() const { return runs_.capacity() * sizeof(Run); }

private:
    // Point indices fit an int at the series' interface, so 32 bits hold a run's start.
    struct Run {
        std::uint32_t first;
        TColor colour;
    };

    // The run holding point i.
    std::size_t RunOf(std::size_t i) const;
    // A run of this colour from the end on.
    void StartRun(TColor colour);

    std::vector<Run> runs_; // by first; the first starts at 0
    std::size_t size_ = 0;
    // The last run's colour, beside it: appending a point then reads no run.
    TColor last_ = 0;
};
