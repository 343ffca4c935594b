// The points of a line series: X, Y and colour held as three parallel arrays.
#pragma once

#include "platform/vcl/colors.h"

#include <cstddef>

// Plain arrays rather than std::vector. First-touching fresh memory dominates
// the cost of a big plot, so growing must not copy into new pages: large
// arrays are mapped from the system and grown by remapping their pages. The
// growth step is an eighth rather than a doubling, so that at most about 12 %
// of the capacity lies unused, and the capacity is kept from one plot to the
// next.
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
    const TColor* Colours() const { return colours_.data; }

    void Append(double x, double y, TColor colour)
    {
        if (size_ == capacity_)
            Grow();
        x_.data[size_] = x;
        y_.data[size_] = y;
        colours_.data[size_] = colour;
        ++size_;
    }

    // Moves the points from index on one place up to make room.
    void Insert(std::size_t index, double x, double y, TColor colour);

    // Keeps the capacity: the next plot reuses the pages already touched.
    void Clear() { size_ = 0; }

    template <typename T>
    struct Array {
        T* data = nullptr;
        std::size_t capacity = 0;
    };

private:
    void Grow();

    Array<double> x_;
    Array<double> y_;
    Array<TColor> colours_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0; // what all three arrays hold; one may hold more after a failed growth
};
