#include "core/walk_bound.h"

#include <cmath>

namespace detail {

WalkBound BoundOf(double end, double step)
{
    WalkBound bound;
    bound.end = end;
    bound.step = step;
    if (!std::isfinite(end) || !std::isfinite(step)) {
        // An infinite or NaN bound admits every finite x or none, as in 64 bits.
        bound.nearest = end + step;
        return bound;
    }
    bound.exact = ExtendedSum(SoftExtended::FromDouble(end), SoftExtended::FromDouble(step));
    bound.nearest = ExtendedToDouble(bound.exact);
    if (std::isfinite(bound.nearest))
        bound.tailNonNegative = CompareExtended(bound.exact, SoftExtended::FromDouble(bound.nearest)) >= 0;
    return bound;
}

} // namespace detail
