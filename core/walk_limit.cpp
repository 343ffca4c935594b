// The walk's limit from the physical memory the system reports.
#include "core/walk_limit.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

std::atomic<double> limitSetting{0};

// What a walk could always emit, whatever the memory.
constexpr double kLeastLimit = 10'000'000;
// Series index their points with ints.
constexpr double kMostLimit = INT_MAX;

} // namespace

double PhysicalMemoryBytes()
{
#if defined(_WIN32)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? static_cast<double>(status.ullTotalPhys) : 0;
#else
    // sysconf's own type, 32 bits on some systems, where 4 GiB overflows it: the bytes are
    // multiplied out in double, exact below 2^53.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<double>(pages) * static_cast<double>(size) : 0;
#endif
}

double MaxWalkPoints()
{
    const double set = limitSetting.load();
    if (set > 0)
        return set;
    static const double machine = std::clamp(
        std::floor(PhysicalMemoryBytes() * kMemoryShareForWalk / kBytesPerWalkPoint), kLeastLimit, kMostLimit);
    return machine;
}

void SetMaxWalkPoints(double points)
{
    limitSetting.store(points);
}
