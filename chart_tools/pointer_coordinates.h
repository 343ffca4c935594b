// The pointer's coordinates in the read-out, "x = 1,5   y = 2,25", kept right through every change of the view.
#pragma once

#include "chart_tools/chart_tool.h"

class ChartReadout;

// To a pixel's worth of digits: finer ones say nothing about where the pointer is.
// Nothing while the pointer is outside the plot area.
class PointerCoordinates : public ChartTool {
    Q_OBJECT
public:
    PointerCoordinates(TChart& chart, ChartReadout& readout);

private:
    void Refresh();

    ChartReadout& readout_;
};
