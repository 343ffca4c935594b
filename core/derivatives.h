// A polynomial's derivatives and tangent, in the same rounded arithmetic as its value.
#pragma once

#include <vector>

#include "platform/rtl/soft_extended.h"

// The coefficients of the derivative of that order (0 to 2 and beyond), highest power
// first: c_k times k!/(k - order)!, exact in the extended format (a factor up to 42 adds at
// most 6 bits to a double's 53). Beyond the degree, the derivative is the one
// coefficient 0.
std::vector<SoftExtended> DerivativeCoefficients(const std::vector<double>& c, int order);

// The derivative of that order at x as the polynomial's value is computed: each term's
// power by Power, its product with the exact coefficient formed in extended precision,
// the sum stored as a double after every term. Order 0 is PolynomialValue bit for bit.
// Raises EOverflow beyond the double range.
double DerivativeValue(const std::vector<double>& c, int order, double x);

// The tangent y = slope * x + intercept at x0: slope = p'(x0), intercept = p(x0) - slope * x0,
// the product held in extended precision before the sum is stored. Raises EOverflow
// where a part leaves the double range.
struct Tangent {
    double slope;
    double intercept;
};
Tangent TangentAt(const std::vector<double>& c, double x0);
