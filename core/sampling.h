// The numbers behind a plot: integer powers, the step of an accuracy exponent,
// the value of a polynomial and the walk over the interval.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/rtl/extended.h"

// base^k by |k| repeated multiplications, each product formed in extended precision
// and stored as a double; a negative k takes the reciprocal at the end.
double Power(int k, double base);

// The sampling step 10^-p of the accuracy exponent p.
double StepFromAccuracy(int p);

// c[0]*x^n + ... + c[n], highest power first, each term added in extended precision
// and the sum stored as a double after every term.
double PolynomialValue(const std::vector<double>& c, double x);

// The most points a walk may emit.
inline constexpr double kMaxWalkPoints = 10'000'000;

// Refuses, before anything is emitted, a walk that would emit more than
// kMaxWalkPoints points or whose step cannot advance X somewhere on the way
// (throws EWalkRefused with the message the user sees). Never raises EOverflow itself.
void CheckWalk(double start, double end, double step);

namespace detail {
// Abscissas and values of the walk, a block at a time.
struct WalkBlock {
    static constexpr std::size_t kCapacity = 512;
    double xs[kCapacity];
    double ys[kCapacity];
    std::size_t count = 0; // points ready to emit
    bool overflow = false; // the walk stops with EOverflow after them
    bool done = false;     // the bound is passed
};

// Fills the next block, starting at x, and returns the abscissa after it. c holds 1 to 8
// coefficients, as Walk requires.
double FillWalkBlock(const std::vector<double>& c, double x, Extended bound, double step, WalkBlock& block);
} // namespace detail

// Emits (X, Y) for X = start, start + step, ... (X accumulated as a stored double)
// and Y = PolynomialValue(c, X), for a polynomial of degree 0 to 7: c holds 1 to 8
// coefficients, highest power first (the main window's grid has no more columns).
// while end + step, unrounded, is not below X. An overflow of X + step or of Y
// raises EOverflow after the points already emitted.
template <typename OnPoint>
void Walk(const std::vector<double>& c, double start, double end, double step, OnPoint onPoint)
{
    CheckWalk(start, end, step);
    const Extended bound = static_cast<Extended>(end) + step;
    detail::WalkBlock block;
    double x = start;
    do {
        x = detail::FillWalkBlock(c, x, bound, step, block);
        for (std::size_t i = 0; i < block.count; ++i)
            onPoint(block.xs[i], block.ys[i]);
        if (block.overflow)
            ThrowOverflow();
    } while (!block.done);
}
