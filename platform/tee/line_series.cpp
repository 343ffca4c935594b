// Points, labels and colours of the line series.
#include "platform/tee/line_series.h"

#include <algorithm>
#include <stdexcept>

TLineSeries::TLineSeries(SeriesOwner& owner) : owner_(owner) {}

// The flag folds a burst of edits into one SeriesChanged call; the next goes out only after the
// owner calls ChangeTaken. It is set before the call, so an owner that takes the change at once is
// not overruled.
void TLineSeries::Changed()
{
    if (changed_)
        return;
    changed_ = true;
    owner_.SeriesChanged();
}

void TLineSeries::Clear()
{
    store_.Clear();
    labels_.clear();
    summary_.Invalidate(0);
    owner_.SeriesCleared();
    Changed();
}

int TLineSeries::AddXY(double x, double y, std::string_view label, TColor color)
{
    const std::size_t size = store_.Size();
    std::size_t index = size;
    // An equal X, or one that is not a number, also counts as in order and goes to the end.
    if (size == 0 || !(x < store_.X()[size - 1])) {
        store_.Append(x, y, color);
    } else {
        index = static_cast<std::size_t>(std::upper_bound(store_.X(), store_.X() + size, x) - store_.X());
        store_.Insert(index, x, y, color);
        summary_.Invalidate(index);
        const int moved = static_cast<int>(index);
        // Labels are sorted by index, so the walk from the back stops at the first one before the
        // new point. With labels at 2 and 5, an insert at 3 turns 5 into 6 and leaves 2.
        for (auto it = labels_.rbegin(); it != labels_.rend() && it->first >= moved; ++it)
            ++it->first;
    }
    const int result = static_cast<int>(index);
    if (!label.empty()) {
        // The shift above has freed this index, so the new entry cannot duplicate one and the
        // order holds.
        const auto at = std::lower_bound(labels_.begin(), labels_.end(), result,
                                         [](const auto& entry, int i) { return entry.first < i; });
        labels_.emplace(at, result, std::string(label));
    }
    Changed();
    return result;
}

void TLineSeries::AddXY(std::span<const double> xs, std::span<const double> ys, TColor color)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return;
    // The points that keep X ascending go to the end together, as AddXY would put
    // them one by one; from the first that does not, they go one by one.
    const std::size_t size = store_.Size();
    std::size_t inOrder = 0;
    // An empty store starts from xs[0], so the first comparison always passes. After a last X of
    // 5, the batch 5, 7, 6, 8 appends two points together; 6 then goes in before 7, and 8 at the
    // end.
    double last = size > 0 ? store_.X()[size - 1] : xs[0];
    while (inOrder < count && !(xs[inOrder] < last))
        last = xs[inOrder++];
    store_.Append(xs.data(), ys.data(), inOrder, color);
    for (std::size_t i = inOrder; i < count; ++i)
        AddXY(xs[i], ys[i], {}, color);
    Changed();
}

void TLineSeries::CommitAppend(std::size_t count, TColor color)
{
    if (count == 0)
        return;
    store_.Commit(count, color);
    Changed();
}

void TLineSeries::SwapPoints(PointStore& other)
{
    store_.Swap(other);
    // The labels belong to the points just handed over, and a PointStore carries none.
    labels_.clear();
    summary_.Invalidate(0);
    owner_.SeriesCleared();
    Changed();
}

void TLineSeries::Reserve(std::size_t points)
{
    store_.Reserve(points);
}

void TLineSeries::SetSeriesColor(TColor color)
{
    seriesColor_ = color;
    Changed();
}

std::size_t TLineSeries::CheckedIndex(int index) const
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= Count())
        throw std::out_of_range("series point index out of range");
    return static_cast<std::size_t>(index);
}

double TLineSeries::XValue(int index) const
{
    return store_.X()[CheckedIndex(index)];
}

double TLineSeries::YValue(int index) const
{
    return store_.Y()[CheckedIndex(index)];
}

TColor TLineSeries::ValueColor(int index) const
{
    const TColor own = store_.Colours().At(CheckedIndex(index));
    return own == clTeeColor ? seriesColor_ : own;
}

std::string TLineSeries::Label(int index) const
{
    // Called for its exception alone: the search below would answer a bad index with an empty
    // text.
    CheckedIndex(index);
    const auto at = std::lower_bound(labels_.begin(), labels_.end(), index,
                                     [](const auto& entry, int i) { return entry.first < i; });
    return at != labels_.end() && at->first == index ? at->second : std::string();
}

const BlockSummary& TLineSeries::Summary() const
{
    summary_.Update(store_.Y(), store_.Size());
    return summary_;
}

std::size_t TLineSeries::MemoryBytes() const
{
    // sizeof does not evaluate front(), so an empty list is fine here.
    std::size_t bytes = store_.MemoryBytes() + summary_.MemoryBytes() + labels_.capacity() * sizeof(labels_.front());
    // Short texts lie inside the string object, already counted above; only longer ones add a heap
    // block, with its terminator.
    for (const auto& entry : labels_)
        if (entry.second.capacity() > std::string().capacity())
            bytes += entry.second.capacity() + 1;
    return bytes;
}
