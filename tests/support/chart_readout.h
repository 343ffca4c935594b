// The chart's read-out in tests of the chart alone: the pointer's coordinates in it, as the chart window has them.
#pragma once

#include "chart_tools/pointer_coordinates.h"
#include "chart_tools/readout.h"
#include "platform/tee/chart.h"

// A read-out with the pointer's coordinates as its source, owned by the chart.
inline ChartReadout& AttachReadout(TChart& chart)
{
    auto* readout = new ChartReadout(chart);
    new PointerCoordinates(chart, *readout);
    return *readout;
}

// What the chart's read-out shows; empty while hidden or where the chart has none.
inline QString ReadoutOf(const TChart& chart)
{
    const auto* readout = chart.findChild<ChartReadout*>();
    return readout ? readout->Text() : QString();
}
