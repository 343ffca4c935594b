// The points of a line series: X and Y held as two parallel arrays, the colours as runs.
#pragma once

#include "platform/tee/colour_runs.h"
#include "platform/vcl/colors.h"

#include <cstddef>

// Plain arrays rather than std::vector. First-touching fresh memory dominates
// the cost of a big plot, so growing must not copy into new pages: large
// arrays are mapped from the system, in huge pages where it offers them, and
// grown by moving their pages. A plot that knows its size reserves it before
// its first point; otherwise the growth step is an eighth rather than a
// doubling, so that at most about 12 % of the capacity lies unused. The
// capacity is kept from one plot to the next.
class PointStore {
public:
    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;
    ~PointStore();

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t MemoryBytes() const;

    const double* X() const { return x_.data; }
    const double* Y() const { return y_.data; }
    const ColourRuns& Colours() const { return colours_; }

    void Append(double x, double y, TColor colour)
    {
        if (size_ == capacity_)
            Grow(size_ + 1);
        x_.data[size_] = x;
        y_.data[size_] = y;
        colours_.Append(colour, 1);
        ++size_;
    }

    // count points of one colour after the last.
    void Append(const double* xs, const double* ys, std::size_t count, TColor colour);

    // Room for count points after the last, to be written in place (from any thread)
    // before Commit makes the first of them points of the store.
    struct Room {
        double* x;
        double* y;
    };
    Room RoomFor(std::size_t count);
    // The first count points of the room, of one colour, after the last.
    void Commit(std::size_t count, TColor colour)
    {
        colours_.Append(colour, count);
        size_ += count;
    }

    // Exchanges the points and the storage of two stores.
    void Swap(PointStore& other);

    // Moves the points from index on one place up to make room.
    void Insert(std::size_t index, double x, double y, TColor colour);

    // Room for this many points in all; never gives back room already held.
    void Reserve(std::size_t points);

    // Keeps the capacity: the next plot reuses the pages already touched.
    void Clear()
    {
        size_ = 0;
        colours_.Clear();
    }

    template <typename T>
    struct Array {
        T* data = nullptr;
        std::size_t capacity = 0;
        // Where a mapped array's data starts in its pages. Both arrays start on a huge
        // page boundary otherwise, so x[i] and y[i] would share their low address bits
        // and the processor would take a load of one for a store to the other.
        std::size_t skew = 0;
    };

private:
    // Makes room for at least needed points, an eighth more than now at the least.
    void Grow(std::size_t needed);
    void EnlargeTo(std::size_t points);

    Array<double> x_;
    Array<double> y_{nullptr, 0, 2048};
    ColourRuns colours_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0; // what both arrays hold; one may hold more after a failed growth
};
