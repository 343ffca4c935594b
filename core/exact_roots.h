// Real roots proven with exact signs: Sturm's counts isolate them over the ordered
// doubles, and the exact sign at the midpoint of two neighbouring doubles says which of
// the two is nearer.
#pragma once

#include <vector>

#include "core/exact_arithmetic.h"

namespace exact {

// One real root of a square-free polynomial.
struct IsolatedRoot {
    double x;   // the double nearest the root, ties to the even one
    bool exact; // the root is the dyadic `at`
    Dyadic at;
    Dyadic lo, hi; // else the root lies in (lo, hi), the only root in (lo, hi]
    int after;     // the polynomial's sign just above the root
};

// Every real root of the square-free polynomial chain.Front() in [from, to] (finite,
// from <= to), in ascending order, each once, even where several round to one double.
std::vector<IsolatedRoot> IsolateRoots(const SturmChain& chain, double from, double to);

struct RootAt {
    double x;         // the double nearest the root
    int multiplicity; // the root's, or the largest of the roots that round to x
};

struct ProvenRoots {
    std::vector<RootAt> roots; // ascending, each double once
    int count = 0;             // the distinct real roots, counted before rounding
};

// The real roots of a (nonconstant; lowest power first) in [from, to].
ProvenRoots RootsIn(const Coefficients& a, double from, double to);

} // namespace exact
