// Writing a value to the digits a resolution shows, so that its number text carries no noise.
#pragma once

#include <string>

// The value in the program's number text, rounded to the power of ten of the
// resolution (the largest power of ten not above it), with up to the 17
// digits that tell doubles apart: 0.30000000000000004 at a resolution of 0.1
// reads "0,3", 1.0000000000000002 at 1E-16 reads "1,0000000000000002".
std::string ResolutionText(double value, double resolution, char32_t separator);

// The exponent of the largest power of ten not above step (step > 0).
int DecadeOf(double step);
