// The points that characterise a polynomial on an interval: its real roots and its
// local minima and maxima.
#pragma once

#include <vector>

struct CurvePoint {
    enum class Kind { Root, Minimum, Maximum };
    Kind kind;
    double x;
    double y;         // 0 for a root; the polynomial's value (PolynomialValue) at an extremum
    int multiplicity; // of the root, or of the derivative's root at an extremum
};

struct CurvePoints {
    bool zeroPolynomial = false;    // every x is a root: there are no isolated ones
    std::vector<CurvePoint> points; // in ascending x
};

// For the coefficients c (highest power first, any degree, leading zeros allowed) on
// [from, to]. Each real root is the double nearest the true root of the polynomial the
// doubles c give, reported once whatever its multiplicity; roots closer together than
// the double format can tell apart count as one multiple root. An extremum is where
// the derivative changes sign, at the double nearest that point; degree 0 and 1 have
// none. Extrema whose value lies beyond the double range are left out.
CurvePoints FindCurvePoints(const std::vector<double>& c, double from, double to);
