// Growth and insertion of the point arrays.
#include "platform/tee/point_store.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define KRZYWNIK_REMAP 1
#endif

namespace {

static_assert(std::is_trivially_copyable_v<TColor>);

// Small plots should not realloc every few points.
constexpr std::size_t kMinimumGrowth = 4096;

// Point indices are ints at the interface.
constexpr std::size_t kMaximumPoints = INT_MAX;

#ifdef KRZYWNIK_REMAP
// From this size on an array has pages of its own. malloc would do the same
// for large blocks, but its threshold moves up once big blocks have been
// freed, and below it realloc copies into fresh pages.
constexpr std::size_t kMappedBytes = std::size_t{1} << 20;

std::size_t MappedLength(std::size_t bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}
#endif

// Grows a block of oldBytes to newBytes (newBytes > oldBytes), keeping its contents.
void* Enlarge(void* data, std::size_t oldBytes, std::size_t newBytes)
{
#ifdef KRZYWNIK_REMAP
    if (newBytes >= kMappedBytes) {
        void* grown = MAP_FAILED;
        if (oldBytes >= kMappedBytes) {
            grown = mremap(data, MappedLength(oldBytes), MappedLength(newBytes), MREMAP_MAYMOVE);
        } else {
            grown = mmap(nullptr, MappedLength(newBytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (grown != MAP_FAILED) {
                if (oldBytes > 0)
                    std::memcpy(grown, data, oldBytes);
                std::free(data);
            }
        }
        if (grown == MAP_FAILED)
            throw std::bad_alloc();
        return grown;
    }
#endif
    (void)oldBytes;
    void* grown = std::realloc(data, newBytes);
    if (grown == nullptr)
        throw std::bad_alloc();
    return grown;
}

void Release(void* data, std::size_t bytes)
{
#ifdef KRZYWNIK_REMAP
    if (bytes >= kMappedBytes) {
        munmap(data, MappedLength(bytes));
        return;
    }
#endif
    (void)bytes;
    std::free(data);
}

// An array keeps its own capacity, so a failure half-way leaves each one consistent.
template <typename T>
void Enlarge(PointStore::Array<T>& array, std::size_t count)
{
    if (array.capacity >= count)
        return;
    array.data = static_cast<T*>(Enlarge(array.data, array.capacity * sizeof(T), count * sizeof(T)));
    array.capacity = count;
}

template <typename T>
void Release(const PointStore::Array<T>& array)
{
    Release(array.data, array.capacity * sizeof(T));
}

} // namespace

PointStore::~PointStore()
{
    Release(x_);
    Release(y_);
    Release(colours_);
}

std::size_t PointStore::MemoryBytes() const
{
    return (x_.capacity + y_.capacity) * sizeof(double) + colours_.capacity * sizeof(TColor);
}

void PointStore::Grow()
{
    if (capacity_ >= kMaximumPoints)
        throw std::length_error("too many points in a series");
    std::size_t grown = capacity_ + std::max(capacity_ / 8, kMinimumGrowth);
    grown = std::min(grown, kMaximumPoints);
    Enlarge(x_, grown);
    Enlarge(y_, grown);
    Enlarge(colours_, grown);
    capacity_ = grown;
}

void PointStore::Insert(std::size_t index, double x, double y, TColor colour)
{
    if (size_ == capacity_)
        Grow();
    const std::size_t moved = size_ - index;
    std::memmove(x_.data + index + 1, x_.data + index, moved * sizeof(double));
    std::memmove(y_.data + index + 1, y_.data + index, moved * sizeof(double));
    std::memmove(colours_.data + index + 1, colours_.data + index, moved * sizeof(TColor));
    x_.data[index] = x;
    y_.data[index] = y;
    colours_.data[index] = colour;
    ++size_;
}
