// The walk's bound: end + step, rounded once to 64 bits and never stored, against which
// each abscissa is compared.
#pragma once

#include "platform/rtl/soft_extended.h"

namespace detail {

struct WalkBound {
    double end = 0;
    double step = 0;
    SoftExtended exact;          // end + step in 64 bits (for finite end and step)
    double nearest = 0;          // the double nearest to it; infinite beyond the range
    bool tailNonNegative = true; // exact >= nearest

    // Whether the bound is not below x (x finite).
    bool Admits(double x) const { return x < nearest || (x == nearest && tailNonNegative); }
};

WalkBound BoundOf(double end, double step);

} // namespace detail
