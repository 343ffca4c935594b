// The numbers behind a plot: integer powers, the step of an accuracy exponent,
// the value of a polynomial and the walk over the interval.
#pragma once

#include <cstddef>
#include <vector>

#include "core/walk_bound.h"
#include "core/walk_limit.h"
#include "platform/rtl/exceptions.h"

// base^k by |k| repeated multiplications, each product formed in extended precision
// and stored as a double; a negative k takes the reciprocal at the end.
double Power(int k, double base);

// The sampling step 10^-p of the accuracy exponent p.
double StepFromAccuracy(int p);

// c[0]*x^n + ... + c[n], highest power first, each term added in extended precision
// and the sum stored as a double after every term.
double PolynomialValue(const std::vector<double>& c, double x);

class WalkPlan;

// Refuses, before anything is emitted, a walk that would emit more than
// MaxWalkPoints() points or whose step cannot advance X somewhere on the way
// (throws EWalkRefused; the windows say it in the user's words). Never raises EOverflow itself.
// What it let through comes back as a plan, with what it learned of the walk's length.
WalkPlan CheckWalk(double start, double end, double step);

// A walk the guard let through. Only CheckWalk makes one, so a plan in hand is a walk
// already checked, and walking it does not pay for the check again.
class WalkPlan {
public:
    double Start() const { return start_; }
    double End() const { return end_; }
    double Step() const { return step_; }
    // The walk emits at most this many points: exactly this many when the guard had to
    // count them, or an overflow stops it sooner. Storage of this size always suffices.
    std::size_t MaxPoints() const { return maxPoints_; }

private:
    friend WalkPlan CheckWalk(double start, double end, double step);
    WalkPlan(double start, double end, double step, std::size_t maxPoints)
        : start_(start), end_(end), step_(step), maxPoints_(maxPoints)
    {
    }

    double start_;
    double end_;
    double step_;
    std::size_t maxPoints_;
};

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
double FillWalkBlock(const std::vector<double>& c, double x, const WalkBound& bound, double step, WalkBlock& block);
} // namespace detail

// The points of a planned walk, the same as Walk emits, handed over as they are made,
// up to detail::WalkBlock::kCapacity at a time: onBlock(xs, ys, count), count > 0, in
// walk order. An overflow raises EOverflow after the blocks already handed over.
template <typename OnBlock>
void WalkBlocks(const std::vector<double>& c, const WalkPlan& plan, OnBlock onBlock)
{
    const double start = plan.Start();
    const double end = plan.End();
    const double step = plan.Step();
    const detail::WalkBound bound = detail::BoundOf(end, step);
    detail::WalkBlock block;
    double x = start;
    do {
        x = detail::FillWalkBlock(c, x, bound, step, block);
        if (block.count > 0)
            onBlock(static_cast<const double*>(block.xs), static_cast<const double*>(block.ys), block.count);
        if (block.overflow)
            ThrowOverflow();
    } while (!block.done);
}

// Emits (X, Y) for X = start, start + step, ... (X accumulated as a stored double)
// and Y = PolynomialValue(c, X), for a polynomial of degree 0 to 7: c holds 1 to 8
// coefficients, highest power first (the main window's grid has no more columns).
// while end + step, unrounded, is not below X. An overflow of X + step or of Y
// raises EOverflow after the points already emitted. Checks the walk first (CheckWalk).
template <typename OnPoint>
void Walk(const std::vector<double>& c, double start, double end, double step, OnPoint onPoint)
{
    WalkBlocks(c, CheckWalk(start, end, step), [&onPoint](const double* xs, const double* ys, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            onPoint(xs[i], ys[i]);
    });
}
