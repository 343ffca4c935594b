// Rounding a value to a power of ten, so that its number text shows no binary noise.
#pragma once

// The nearest multiple of 10^exponent to value, as the double nearest to that
// decimal: 0.30000000000000004 at exponent -1 gives 0.3, a tick at
// -2.8E-17 gives 0. A value that has no digits that fine is returned as it is.
double RoundToDecade(double value, int exponent);

// The exponent of the largest power of ten not above step (step > 0).
int DecadeOf(double step);
