// A decimal's exact value rounded once to the 80-bit extended format, in integers.
#pragma once

#include <optional>
#include <string_view>

#include "platform/rtl/soft_extended.h"

// A decimal as a text writes it: ±(whole digits, separator, fraction digits) × 10^exponent.
// The digits are '0' to '9' only; either run may be empty.
struct DecimalText {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    int exponent = 0; // |exponent| < 10^4, as the number text reads it
};

// The decimal's value rounded to nearest, ties to even, to a 64-bit significand within
// the extended format's exponent range, its subnormals included: what the x87's reading
// of the text gives. A value too small for the format is a zero of the decimal's sign;
// a value beyond the largest extended number gives nothing.
std::optional<SoftExtended> RoundToExtended(const DecimalText& decimal);
