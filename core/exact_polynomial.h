// The polynomial's sign and integrals computed exactly from its double coefficients,
// with one rounding at the end, where the rounded arithmetic of PolynomialValue would
// lose everything to cancellation.
#pragma once

#include <optional>
#include <vector>

// Sign (-1, 0, 1) of the exact value of p at x, where p has the doubles c as coefficients
// (highest power first) and x is a finite double: no rounding anywhere. Throws
// std::domain_error where x or a coefficient is not finite.
int ExactSign(const std::vector<double>& c, double x);

// The exact definite integral of p from a to b (a > b gives the negative; finite doubles),
// a rational number, rounded once to the nearest double (ties to even); nullopt where that
// rounding would overflow the double range, or where a bound or a coefficient is not
// finite. An exact zero is +0; a negative value too small for the doubles is -0.
std::optional<double> ExactIntegral(const std::vector<double>& c, double a, double b);

// The geometric area: the integral of |p| over [min(a,b), max(a,b)], the sum of the
// magnitudes of the exact integrals between the interval's ends and the doubles nearest the
// roots inside (proven roots, from the same machinery as FindCurvePoints), rounded once to
// the nearest double; nullopt beyond the double range (or for what is not finite).
std::optional<double> AbsoluteIntegral(const std::vector<double>& c, double a, double b);
