// The points of a line series: X, Y and colour held as three parallel arrays.
#pragma once

#include "platform/vcl/colors.h"

#include <cstddef>

// Plain arrays rather than std::vector: growing goes through realloc, which for
// large blocks remaps the pages instead of copying them, and the growth step is
// an eighth rather than a doubling, so that at most about 12 % of the capacity
// lies unused. First-touching fresh memory dominates the cost of a big plot,
// and the capacity is kept from one plot to the next.
class PointStore {
public:
    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;
    ~PointStore();

    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t MemoryBytes() const { return capacity_ * kBytesPerPoint; }

    const double* X() const { return x_; }
    const double* Y() const { return y_; }
    const TColor* Colours() const { return colours_; }

    void Append(double x, double y, TColor colour)
    {
        if (size_ == capacity_)
            Grow();
        x_[size_] = x;
        y_[size_] = y;
        colours_[size_] = colour;
        ++size_;
    }

    // Moves the points from index on one place up to make room.
    void Insert(std::size_t index, double x, double y, TColor colour);

    // Keeps the capacity: the next plot reuses the pages already touched.
    void Clear() { size_ = 0; }

    static constexpr std::size_t kBytesPerPoint = 2 * sizeof(double) + sizeof(TColor);

private:
    void Grow();

    double* x_ = nullptr;
    double* y_ = nullptr;
    TColor* colours_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
