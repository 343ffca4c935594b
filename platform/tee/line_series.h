// The chart's line series: points kept in ascending X, each with a label and a colour.
#pragma once

#include "platform/tee/block_summary.h"
#include "platform/tee/point_store.h"
#include "platform/vcl/colors.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a series tells the chart that owns it.
class SeriesOwner {
public:
    // The points changed: sent once until the owner takes the change (ChangeTaken).
    virtual void SeriesChanged() = 0;
    // Every point was removed.
    virtual void SeriesCleared() = 0;

protected:
    ~SeriesOwner() = default;
};

// A point appended with this colour has no colour of its own and is drawn in
// the series colour. It lies outside the 0x00BBGGRR range, so no real colour can
// be mistaken for it.
inline constexpr TColor clTeeColor = 0x20000000;

// Created and owned by a TChart (TChart::AddSeries). Changing the points marks
// the chart for one repaint when the event loop next runs; nothing is drawn
// and no signal is sent per point.
class TLineSeries {
public:
    // Made by the chart for itself; a series cannot change owner.
    explicit TLineSeries(SeriesOwner& owner);
    TLineSeries(const TLineSeries&) = delete;
    TLineSeries& operator=(const TLineSeries&) = delete;

    // Removes every point with its label and colour; the storage is kept for the next plot.
    void Clear();

    // Stores the point and returns its index. A point whose X is not smaller
    // than the last one's goes to the end; a smaller X goes just after the last
    // point whose X is not larger. Y, label and colour go to the same index.
    int AddXY(double x, double y, std::string_view label = {}, TColor color = clTeeColor);
    // The points (xs[i], ys[i]), all of one colour and without a label, as AddXY would
    // store them one after the other; points that keep X ascending are copied in one go.
    void AddXY(std::span<const double> xs, std::span<const double> ys, TColor color = clTeeColor);

    // Room for count points after the last, all of one colour and without a label, written
    // in place (from any thread) and then taken with CommitAppend. The caller keeps X
    // ascending from the last point on; nothing else may change the series meanwhile.
    PointStore::Room BeginAppend(std::size_t count) { return store_.RoomFor(count); }
    void CommitAppend(std::size_t count, TColor color);

    // Takes the points of another store (as if cleared and appended), leaving the
    // series' old points and storage there.
    void SwapPoints(PointStore& other);

    // Room for this many points in all, asked for before the first of a big plot, so that
    // its storage is set aside once. More points than that still fit: the storage grows.
    void Reserve(std::size_t points);

    TColor SeriesColor() const { return seriesColor_; }
    void SetSeriesColor(TColor color);

    int Count() const { return static_cast<int>(store_.Size()); }
    double XValue(int index) const;
    double YValue(int index) const;
    // The point's own colour, or the series colour for a point that has none.
    TColor ValueColor(int index) const;
    std::string Label(int index) const;

    // Points the storage holds without growing.
    std::size_t Capacity() const { return store_.Capacity(); }
    // Everything the series holds for its points, drawing summaries included.
    std::size_t MemoryBytes() const;

    // What the chart draws from: the points in ascending X, and their block summaries
    // brought up to date with them.
    const PointStore& Points() const { return store_; }
    const BlockSummary& Summary() const;
    // The owner has taken the change into its next repaint: the next one queues another.
    void ChangeTaken() { changed_ = false; }

private:
    void Changed();
    std::size_t CheckedIndex(int index) const;

    SeriesOwner& owner_;
    PointStore store_;
    // Almost every label is empty, so only the others are kept: (index, text), sorted by index.
    std::vector<std::pair<int, std::string>> labels_;
    mutable BlockSummary summary_;
    TColor seriesColor_ = clRed;
    bool changed_ = false; // a repaint is queued and the owner has not yet taken the change
};
