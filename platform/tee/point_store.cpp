// Growth and insertion of the point arrays.
#include "platform/tee/point_store.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace {

static_assert(std::is_trivially_copyable_v<TColor>);

// Small plots should not realloc every few points.
constexpr std::size_t kMinimumGrowth = 4096;

// Point indices are ints at the interface.
constexpr std::size_t kMaximumPoints = INT_MAX;

template <typename T>
void Reallocate(T*& data, std::size_t count)
{
    void* grown = std::realloc(data, count * sizeof(T));
    if (grown == nullptr)
        throw std::bad_alloc();
    data = static_cast<T*>(grown);
}

} // namespace

PointStore::~PointStore()
{
    std::free(x_);
    std::free(y_);
    std::free(colours_);
}

void PointStore::Grow()
{
    if (capacity_ >= kMaximumPoints)
        throw std::length_error("too many points in a series");
    std::size_t grown = capacity_ + std::max(capacity_ / 8, kMinimumGrowth);
    grown = std::min(grown, kMaximumPoints);
    // Each array keeps its old block if a later one fails, so capacity_ stays
    // true for all three until every realloc has succeeded.
    Reallocate(x_, grown);
    Reallocate(y_, grown);
    Reallocate(colours_, grown);
    capacity_ = grown;
}

void PointStore::Insert(std::size_t index, double x, double y, TColor colour)
{
    if (size_ == capacity_)
        Grow();
    const std::size_t moved = size_ - index;
    std::memmove(x_ + index + 1, x_ + index, moved * sizeof(double));
    std::memmove(y_ + index + 1, y_ + index, moved * sizeof(double));
    std::memmove(colours_ + index + 1, colours_ + index, moved * sizeof(TColor));
    x_[index] = x;
    y_[index] = y;
    colours_[index] = colour;
    ++size_;
}
