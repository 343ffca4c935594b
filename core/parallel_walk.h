// The walk on every core: the abscissas' chain formed once, the values evaluated in blocks side by side, the points written in walk order.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "core/sampling.h"

// How many threads a walk may use: the cores this process may run on (one fewer where there
// are more than four, and no more than six, what the chain of abscissas can feed) unless set (1 keeps the walk on the calling thread, as WalkBlocks
// runs it).
unsigned WalkThreads();
void SetWalkThreads(unsigned threads); // 0: the machine's cores again

// What a walk on other threads reports while it runs, and how it is stopped.
struct WalkProgress {
    std::atomic<std::size_t> points{0}; // evaluated so far, in no particular order
    std::atomic<bool> cancel{false};    // set to stop the walk as soon as it can
};

struct WalkResult {
    std::size_t count = 0;  // points written at the start of xs and ys, in walk order
    bool overflow = false;  // an overflow stopped the walk after them (raise EOverflow)
    bool cancelled = false; // stopped by WalkProgress::cancel: count means nothing
};

// The planned walk's points written to xs[i], ys[i], i < plan.MaxPoints() (room the
// caller provides): the same points, bit for bit, as WalkBlocks hands over, up to the
// first value or abscissa that overflows. The chain of abscissas is formed on the calling
// thread a block at a time, and every block is evaluated by whichever thread is free,
// straight into its place. Nothing here raises EOverflow: the result says so.
WalkResult WalkInto(const std::vector<double>& c, const WalkPlan& plan, double* xs, double* ys,
                    WalkProgress* progress = nullptr);
