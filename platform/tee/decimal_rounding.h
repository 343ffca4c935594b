// Writing a value to the digits a resolution shows, so that its number text carries no noise.
#pragma once

#include <string>

// The value in the program's number text, rounded to the power of ten of the
// resolution (the largest power of ten not above it), with up to the 17
// digits that tell doubles apart: 0.30000000000000004 at a resolution of 0.1
// reads "0,3", 1.0000000000000002 at 1E-16 reads "1,0000000000000002".
std::string ResolutionText(double value, double resolution, char32_t separator);

// The shortest decimal within half a pixel of the value: the number text with the
// fewest significant digits (up to the 17 that tell doubles apart) that lies no farther
// than pixel / 2 from it, "0" where 0 does. So a trace that lands on
// -0.9999999999999983 with pixels of 0.004 reads "-1". The pixel is a pixel's extent
// on the value's axis, in true units.
std::string PixelText(double value, double pixel, char32_t separator);

// The exponent of the largest power of ten not above step (step > 0).
int DecadeOf(double step);
