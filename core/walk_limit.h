// How many points a walk may emit: as many as a share of the machine's memory holds.
#pragma once

#include <cstddef>

// A point takes 16 bytes in the chart's series (its X and Y), and a walk that can be
// cancelled is made beside the points on view: a walk may take a quarter of the physical
// memory, so that two of them, the old plot and the new, leave half of it to the rest.
inline constexpr double kBytesPerWalkPoint = 16;
inline constexpr double kMemoryShareForWalk = 0.25;

// The machine's physical memory in bytes; 0 where the system does not say.
double PhysicalMemoryBytes();

// The most points a walk may emit here: the share of memory, at least 10,000,000 (what a
// walk could always have) and at most what a series can index. Unless set: a setting
// for the tests (0 goes back to the machine's own).
double MaxWalkPoints();
void SetMaxWalkPoints(double points);
