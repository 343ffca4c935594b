// Writing the pointer's coordinates for the read-out.
#include "chart_tools/pointer_coordinates.h"

#include "chart_tools/readout.h"
#include "chart_tools/view_numbers.h"
#include "platform/tee/chart.h"

// Turns the pointer's pixel into axis values through the chart's scales and hands them to the
// read-out as one line. It listens to layouts as well as pointer moves, since a changed view puts
// other values under a resting pointer.
PointerCoordinates::PointerCoordinates(TChart& chart, ChartReadout& readout)
    : ChartTool(chart, MenuPart::Curve), readout_(readout)
{
    connect(&chart, &TChart::PointerMoved, this, &PointerCoordinates::Refresh);
    connect(&chart, &TChart::LayoutDone, this, &PointerCoordinates::Refresh);
}

void PointerCoordinates::Refresh()
{
    const std::optional<QPointF> pointer = Chart().PointerInPlotArea();
    if (!pointer) {
        // Empty text withdraws this source, so the last position does not linger.
        readout_.Set(ChartReadout::Source::Coordinates, QString());
        return;
    }
    readout_.Set(ChartReadout::Source::Coordinates,
                 QStringLiteral("x = %1   y = %2")
                     .arg(XText(Chart(), Chart().XScale().TrueAtPixel(pointer->x())),
                          YText(Chart(), Chart().YScale().TrueAtPixel(pointer->y()))));
}
