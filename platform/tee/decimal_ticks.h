// Tick positions at round decimals and their labels, exact at every magnitude.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A step between ticks: mantissa * 10^decade, the mantissa 1, 2, 25 or 5
// (25 at one decade down stands for 2.5).
struct TickStep {
    int mantissa = 1;
    int decade = 0;

    // The step as the double nearest to it (infinite beyond the double range).
    double Value() const;
    // The next coarser step: 1 -> 2 -> 2.5 -> 5 -> 10.
    TickStep Coarser() const;
    // The step between the small ticks inside one step: a fifth or a quarter.
    TickStep Sub() const;
};

// The finest step not below least (least > 0).
TickStep StepNotBelow(double least);

struct Tick {
    double value;     // the double nearest to the decimal the label names
    std::string text; // the decimal in the program's number text
};

// Ticks at the whole multiples of step from lower to upper (true values),
// labelled with separator. Each label is the decimal itself, with as many
// digits as the step needs: neighbouring ticks never share a label as long
// as the step spans two units in the last place of the values or more.
// Empty when there would be more than limit of them.
std::vector<Tick> DecimalTicks(double lower, double upper, TickStep step, char32_t separator, std::size_t limit);

// Positions only, for the small ticks.
std::vector<double> DecimalTickValues(double lower, double upper, TickStep step, std::size_t limit);
