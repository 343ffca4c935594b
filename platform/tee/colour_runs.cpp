// Finding, ending and splitting the colour runs.
#include "platform/tee/colour_runs.h"

#include <algorithm>

std::size_t ColourRuns::RunOf(std::size_t i) const
{
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), i,
                                        [](std::size_t index, const Run& run) { return index < run.first; });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

void ColourRuns::StartRun(TColor colour)
{
    runs_.push_back(Run{static_cast<std::uint32_t>(size_), colour});
    last_ = colour;
}

std::size_t ColourRuns::RunEnd(std::size_t begin, std::size_t end) const
{
    const std::size_t run = RunOf(begin);
    const std::size_t runEnd = run + 1 < runs_.size() ? runs_[run + 1].first : size_;
    return std::min(runEnd, end);
}

void ColourRuns::Insert(std::size_t index, TColor colour)
{
    if (index >= size_) {
        Append(colour, 1);
        return;
    }
    const std::size_t k = RunOf(index);
    for (std::size_t j = k + 1; j < runs_.size(); ++j)
        ++runs_[j].first;
    ++size_;
    if (runs_[k].colour == colour)
        return; // the run grows by the point
    // Run k now covers the old points before index, the new point and the old points
    // from index on: split it around the new point. The part after it is never empty,
    // since index was a point of run k.
    const Run after{static_cast<std::uint32_t>(index + 1), runs_[k].colour};
    const auto at = runs_.begin() + static_cast<std::ptrdiff_t>(k);
    if (runs_[k].first < index) {
        runs_.insert(at + 1, {Run{static_cast<std::uint32_t>(index), colour}, after});
    } else if (k > 0 && runs_[k - 1].colour == colour) {
        *at = after; // the run before takes the new point
    } else {
        *at = after;
        runs_.insert(at, Run{static_cast<std::uint32_t>(index), colour});
    }
    last_ = runs_.back().colour;
}
