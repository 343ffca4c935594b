// Extended-precision arithmetic and storing its results as doubles, with the overflow trap.
#pragma once

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"

// Every product and sum is formed in the x87 80-bit format (64-bit mantissa) and
// rounded to a double only where it is stored; the results depend on it bit for bit.
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "krzywnik needs long double to be the 80-bit x87 extended format "
              "(build for x86 or x86-64 with g++ or clang, without -mlong-double-64/-128)");

using Extended = long double;

// Stores an extended value as a double. A value beyond the double range raises
// EOverflow instead of becoming infinite; a value too small becomes 0 or a
// denormal silently.
inline double StoreDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) [[unlikely]]
        ThrowOverflow();
    return stored;
}
