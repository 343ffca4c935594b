// The points that characterise a polynomial on an interval: its real roots, its local
// minima and maxima, and its inflections.
#pragma once

#include <vector>

struct CurvePoint {
    enum class Kind { Root, Minimum, Maximum, Inflection };
    Kind kind;
    double x;
    double y;         // 0 for a root; the polynomial's value (PolynomialValue) elsewhere
    int multiplicity; // of the root, of the derivative's root at an extremum, of the
                      // second derivative's at an inflection
};

struct CurvePoints {
    bool zeroPolynomial = false;    // every x is a root: there are no isolated ones
    std::vector<CurvePoint> points; // in ascending x
    int rootCount = 0;              // distinct real roots in [from, to], proven
};

// For the coefficients c (highest power first, any degree, leading zeros allowed, all
// finite: otherwise no points) on [from, to], both ends included. Everything is decided
// in exact arithmetic on the polynomial the doubles c give. Each real root is reported
// once, at the double nearest it (ties to even), with its true multiplicity. Distinct
// roots that round to the same double are that double once, with the larger of their
// multiplicities; rootCount still counts each of them. An extremum is where the
// derivative changes sign (a root of odd multiplicity of the derivative), at the double
// nearest that point, with that multiplicity; extrema of one kind that round to one
// double are reported once. Degree 0 and 1 have none. An inflection is where the second
// derivative changes sign, found and rounded the same way, with the second derivative's
// multiplicity; inflections that round to one double are reported once. Degree 0 to 2
// have none. Extrema and inflections whose value lies beyond the double range are left
// out. Points at one double come in the order root, extremum, inflection: at a double
// root that is also a turn the root first, at a triple root (x - 1)^3 the root, then the
// inflection.
CurvePoints FindCurvePoints(const std::vector<double>& c, double from, double to);
