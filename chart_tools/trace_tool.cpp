// Tracing the curve under the pointer.
#include "chart_tools/trace_tool.h"

#include "chart_tools/readout.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

#include <QAction>

namespace {

// The marker, in pixels across, and its ring.
constexpr double kTracerSize = 7;
constexpr double kTracerPenWidth = 1.5;

} // namespace

TraceTool::TraceTool(TChart& chart, ChartReadout& readout)
    : ChartTool(chart, MenuPart::Curve), readout_(readout), tracer_(new QCPItemTracer(&chart))
{
    tracer_->setLayer(TChart::kPointerLayer);
    tracer_->setStyle(QCPItemTracer::tsCircle);
    tracer_->setSize(kTracerSize);
    tracer_->setInterpolating(false);
    tracer_->setVisible(false);
    ApplyPalette();

    action_ = AddAction(QStringLiteral("Śledź krzywą"), QKeySequence(Qt::Key_T), true);
    connect(action_, &QAction::toggled, this, [this] { Chart().replot(QCustomPlot::rpQueuedReplot); });
    connect(&chart, &TChart::PointerMoved, this, &TraceTool::Refresh);
    connect(&chart, &TChart::LayoutDone, this, &TraceTool::Refresh);
    connect(&chart, &TChart::PaletteChanged, this, &TraceTool::ApplyPalette);
    // The marker belongs to the trace's text: hidden while a higher source is shown.
    connect(&readout, &ChartReadout::ShownChanged, this, &TraceTool::ShowMarker);
}

void TraceTool::ApplyPalette()
{
    tracer_->setPen(QPen(Chart().TextColour(), kTracerPenWidth));
}

void TraceTool::SetCurve(CurveValue value)
{
    curve_ = std::move(value);
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

bool TraceTool::Tracing() const
{
    return action_->isChecked() && static_cast<bool>(curve_);
}

void TraceTool::SetTracing(bool on)
{
    action_->setChecked(on);
}

void TraceTool::Refresh()
{
    const std::optional<QPointF> pointer = Tracing() ? Chart().PointerInPlotArea() : std::nullopt;
    QString text;
    onCurve_ = false;
    if (pointer) {
        const QRect area = Chart().axisRect()->rect();
        const AxisView x = Chart().XView();
        const double xPixel = x.ToTrue((x.upper - x.lower) / area.width());
        const char32_t separator = DecimalSeparator();
        // The curve at the x the read-out shows.
        const std::string xText = ResolutionText(Chart().XScale().TrueAtPixel(pointer->x()), xPixel, separator);
        const double at = StrToFloat(xText, separator);
        const std::optional<double> value = curve_(at);
        if (value) {
            tracer_->position->setCoords(x.ToAxis(at), Chart().YScale().ToAxis(*value));
            text = QStringLiteral("x = %1   y = %2")
                       .arg(QString::fromStdString(xText), QString::fromStdString(ShortestToStr(*value, separator)));
            onCurve_ = true;
        } else {
            text = QStringLiteral("x = %1   y poza zakresem liczb").arg(QString::fromStdString(xText));
        }
    }
    readout_.Set(ChartReadout::Source::Trace, text);
    if (onCurve_)
        Chart().OverlayChanged(); // the marker moved with the pointer
    ShowMarker();
}

void TraceTool::ShowMarker()
{
    const bool shown = onCurve_ && readout_.Shows(ChartReadout::Source::Trace);
    if (tracer_->visible() != shown) {
        tracer_->setVisible(shown);
        Chart().OverlayChanged();
    }
}
