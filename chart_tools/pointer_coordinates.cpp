// Writing the pointer's coordinates for the read-out.
#include "chart_tools/pointer_coordinates.h"

#include "chart_tools/readout.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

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
        readout_.Set(ChartReadout::Source::Coordinates, QString());
        return;
    }
    const QRect area = Chart().axisRect()->rect();
    const AxisView x = Chart().XView();
    const AxisView y = Chart().YView();
    const char32_t separator = DecimalSeparator();
    auto text = [separator](double value, double pixel) {
        return QString::fromStdString(ResolutionText(value, pixel, separator));
    };
    readout_.Set(
        ChartReadout::Source::Coordinates,
        QStringLiteral("x = %1   y = %2")
            .arg(text(Chart().XScale().TrueAtPixel(pointer->x()), x.ToTrue((x.upper - x.lower) / area.width())),
                 text(Chart().YScale().TrueAtPixel(pointer->y()), y.ToTrue((y.upper - y.lower) / area.height()))));
}
