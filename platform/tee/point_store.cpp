// Growth, reserving and insertion of the point arrays.
#include "platform/tee/point_store.h"

#include <utility>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define KRZYWNIK_REMAP 1
#endif

namespace {

// Small plots should not realloc every few points.
constexpr std::size_t kMinimumGrowth = 4096;

// Point indices are ints at the interface.
constexpr std::size_t kMaximumPoints = INT_MAX;

#ifdef KRZYWNIK_REMAP
// From this size on an array has pages of its own. malloc would do the same
// for large blocks, but its threshold moves up once big blocks have been
// freed, and below it realloc copies into fresh pages.
constexpr std::size_t kMappedBytes = std::size_t{1} << 20;

// From this size on an array asks for huge pages: a fresh page then costs one
// fault per 2 MiB instead of one per 4 KiB, and first-touching the points of a
// big plot costs little more than writing them.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t MappedLength(std::size_t bytes)
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Fresh pages for length bytes (a multiple of the page size). A huge array starts
// on a huge page boundary, since only whole aligned huge pages can be used; where
// the system offers no huge pages the advice is simply not taken.
void* Map(std::size_t length)
{
    if (length < kHugePage)
        return mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const std::size_t span = length + kHugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return MAP_FAILED;
    const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
    const auto start = (rawStart + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t head = start - rawStart;
    if (head > 0)
        munmap(raw, head);
    if (span - head > length)
        munmap(reinterpret_cast<void*>(start + length), span - head - length);
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}
#endif

// Grows a block of oldBytes to newBytes (newBytes > oldBytes), keeping its contents.
// A mapped block's data starts skew bytes into its pages (see PointStore::Array).
void* Enlarge(void* data, std::size_t oldBytes, std::size_t newBytes, std::size_t skew)
{
#ifdef KRZYWNIK_REMAP
    if (newBytes >= kMappedBytes) {
        const std::size_t newLength = MappedLength(newBytes + skew);
        void* pages = Map(newLength);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        auto* grown = static_cast<char*>(pages) + skew;
        if (oldBytes >= kMappedBytes) {
            // The old pages move to the start of the new block, unread and uncopied;
            // both blocks start on a huge page boundary, so huge pages move whole.
            const std::size_t oldLength = MappedLength(oldBytes + skew);
            if (mremap(static_cast<char*>(data) - skew, oldLength, oldLength, MREMAP_MAYMOVE | MREMAP_FIXED, pages) ==
                MAP_FAILED) {
                munmap(pages, newLength);
                throw std::bad_alloc();
            }
        } else {
            if (oldBytes > 0)
                std::memcpy(grown, data, oldBytes);
            std::free(data);
        }
        return grown;
    }
#endif
    (void)oldBytes;
    (void)skew;
    void* grown = std::realloc(data, newBytes);
    if (grown == nullptr)
        throw std::bad_alloc();
    return grown;
}

void Release(void* data, std::size_t bytes, std::size_t skew)
{
#ifdef KRZYWNIK_REMAP
    if (bytes >= kMappedBytes) {
        munmap(static_cast<char*>(data) - skew, MappedLength(bytes + skew));
        return;
    }
#endif
    (void)bytes;
    (void)skew;
    std::free(data);
}

// An array keeps its own capacity, so a failure half-way leaves each one consistent.
template <typename T>
void Enlarge(PointStore::Array<T>& array, std::size_t count)
{
    if (array.capacity >= count)
        return;
    array.data = static_cast<T*>(Enlarge(array.data, array.capacity * sizeof(T), count * sizeof(T), array.skew));
    array.capacity = count;
}

template <typename T>
void Release(const PointStore::Array<T>& array)
{
    Release(array.data, array.capacity * sizeof(T), array.skew);
}

} // namespace

PointStore::~PointStore()
{
    Release(x_);
    Release(y_);
}

std::size_t PointStore::MemoryBytes() const
{
    return (x_.capacity + y_.capacity) * sizeof(double) + colours_.MemoryBytes();
}

void PointStore::EnlargeTo(std::size_t points)
{
    Enlarge(x_, points);
    Enlarge(y_, points);
    capacity_ = points;
}

void PointStore::Grow(std::size_t needed)
{
    if (needed > kMaximumPoints)
        throw std::length_error("too many points in a series");
    std::size_t grown = capacity_ + std::max(capacity_ / 8, kMinimumGrowth);
    grown = std::min(std::max(grown, needed), kMaximumPoints);
    EnlargeTo(grown);
}

void PointStore::Reserve(std::size_t points)
{
    if (points <= capacity_)
        return;
    if (points > kMaximumPoints)
        throw std::length_error("too many points in a series");
    EnlargeTo(points);
}

PointStore::Room PointStore::RoomFor(std::size_t count)
{
    if (count > capacity_ - size_)
        Grow(size_ + count);
    return {x_.data + size_, y_.data + size_};
}

void PointStore::Swap(PointStore& other)
{
    std::swap(x_, other.x_);
    std::swap(y_, other.y_);
    std::swap(colours_, other.colours_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

void PointStore::Append(const double* xs, const double* ys, std::size_t count, TColor colour)
{
    if (count > capacity_ - size_)
        Grow(size_ + count);
    std::memcpy(x_.data + size_, xs, count * sizeof(double));
    std::memcpy(y_.data + size_, ys, count * sizeof(double));
    colours_.Append(colour, count);
    size_ += count;
}

void PointStore::Insert(std::size_t index, double x, double y, TColor colour)
{
    if (size_ == capacity_)
        Grow(size_ + 1);
    const std::size_t moved = size_ - index;
    std::memmove(x_.data + index + 1, x_.data + index, moved * sizeof(double));
    std::memmove(y_.data + index + 1, y_.data + index, moved * sizeof(double));
    x_.data[index] = x;
    y_.data[index] = y;
    colours_.Insert(index, colour);
    ++size_;
}
