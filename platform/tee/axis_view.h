// What one axis of the chart shows, over the whole double range and down to its resolution.
#pragma once

#include <cmath>

// QCustomPlot's axes hold no range beyond about 1E250 and no span below about
// 1E-280, so an axis holds its range in units of 2^exponent: a true value v
// lies at v * 2^-exponent on the axis. Scaling by a power of two is exact, so
// the points and the labels keep every digit. The exponent is 0 wherever the
// true values fit the axis as they are.
struct AxisView {
    double lower = 0; // in axis units
    double upper = 1;
    int exponent = 0;

    double ToAxis(double value) const { return std::ldexp(value, -exponent); }
    double ToTrue(double axisValue) const { return std::ldexp(axisValue, exponent); }
    double TrueLower() const { return ToTrue(lower); }
    double TrueUpper() const { return ToTrue(upper); }
};

// The narrowest view is this many units in the last place of the largest
// value it shows: past it neighbouring doubles would lie pixels apart and
// every further zoom would show the same few values.
inline constexpr double kFloorUlps = 16;

// The view of [lower, upper] given in units of 2^exponent, made fit to show:
// kept inside the double range (a view that reaches beyond it is cut at
// +-1.7976931348623157E308), widened about its centre to the zoom floor, and
// given the exponent that suits it. Bounds in either order.
AxisView FittedView(double lower, double upper, int exponent = 0);

// The view that shows data from lower to upper (true values). Data that do
// not vary, a flat line, get a tenth of their magnitude either side (1 for
// 0), and at least the zoom floor.
AxisView DataView(double lower, double upper);

// The same view moved by delta axis units, stopped at the ends of the double
// range rather than narrowed there.
AxisView ScrolledView(const AxisView& view, double delta);

// The view a share of the way from one view to another (0 gives from, 1 gives to).
AxisView ViewBetween(const AxisView& from, const AxisView& to, double progress);

// The narrowest span about the values the view shows, in its axis units.
double FloorSpan(const AxisView& view);

// True when the view is as narrow as the floor lets it be.
bool AtFloor(const AxisView& view);
