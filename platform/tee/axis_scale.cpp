// An axis's view set and read with its unit.
#include "platform/tee/axis_scale.h"

#include <qcustomplot.h>

AxisView AxisScale::View() const
{
    return AxisView{axis_.range().lower, axis_.range().upper, exponent_};
}

void AxisScale::SetView(const AxisView& view)
{
    // Set before the range: setRange emits rangeChanged, and a directly connected slot calling
    // View() would otherwise pair new bounds with the old unit.
    exponent_ = view.exponent;
    axis_.setRange(view.lower, view.upper);
}

double AxisScale::TrueAtPixel(double pixel) const
{
    return ToTrue(axis_.pixelToCoord(pixel));
}

double AxisScale::PixelOf(double value) const
{
    // With exponent 3, a true 16 is looked up as coordinate 2.
    return axis_.coordToPixel(ToAxis(value));
}
