// One axis's view in its unit: the only place that knows both the range the axis holds and the unit it is in.
#pragma once

#include "platform/tee/axis_view.h"

class QCPAxis;

// The chart holds one per axis; the ticker and the series' drawing read it. An axis
// holds its range in units of 2^exponent (see AxisView), so the range alone says
// nothing of the values shown: SetView is the one door through which a view is set,
// the range and the unit together. Setting the QCPAxis's range directly keeps the
// unit and reads as a view in it.
class AxisScale {
public:
    explicit AxisScale(QCPAxis& axis) : axis_(axis) {}
    AxisScale(const AxisScale&) = delete;
    AxisScale& operator=(const AxisScale&) = delete;

    // What the axis shows: its range, in the axis's unit.
    AxisView View() const;
    void SetView(const AxisView& view);

    int Exponent() const { return exponent_; }
    double ToAxis(double value) const { return View().ToAxis(value); }
    double ToTrue(double axisValue) const { return View().ToTrue(axisValue); }
    // The true value at a pixel of the axis, and the pixel of a true value.
    double TrueAtPixel(double pixel) const;
    double PixelOf(double value) const;

    QCPAxis& Axis() const { return axis_; }

private:
    QCPAxis& axis_;
    int exponent_ = 0;
};
