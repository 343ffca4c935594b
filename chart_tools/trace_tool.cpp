// Tracing the curve under the pointer.
#include "chart_tools/trace_tool.h"

#include "chart_tools/number_texts.h"
#include "chart_tools/polynomial_curve.h"
#include "chart_tools/readout.h"
#include "chart_tools/view_numbers.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"
#include "plotting/plotted_curve.h"

#include <QAction>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The marker, in pixels across, and its ring.
constexpr double kTracerSize = 7;
constexpr double kTracerPenWidth = 1.5;

} // namespace

TraceTool::TraceTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), readout_(readout), tracer_(new QCPItemTracer(&chart))
{
    tracer_->setLayer(TChart::kPointerLayer);
    tracer_->setStyle(QCPItemTracer::tsCircle);
    tracer_->setSize(kTracerSize);
    tracer_->setInterpolating(false);
    tracer_->setVisible(false);
    ApplyPalette();

    action_ = AddAction(QStringLiteral("Śledź krzywą"), QKeySequence(Qt::Key_T), true);
    connect(action_, &QAction::toggled, this, [this] {
        keyPoint_.reset();
        typedX_.reset();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    // The value the walk gives at that x, by the same arithmetic; none beyond the double range.
    // A new plot starts the trace afresh: a point of the old one may lie far off the new view.
    connect(&curve, &PlottedCurve::Changed, this, [this, &curve] {
        const bool had = tracedX_.has_value() || chosen_.has_value();
        keyPoint_.reset();
        typedX_.reset();
        tracedX_.reset();
        chosen_.reset();
        SetCurve(curve.Empty() ? CurveValue() : PolynomialCurve(curve.Coefficients()));
        if (had)
            emit TracedChanged();
    });
    connect(&chart, &TChart::PointerMoved, this, [this] {
        // The pointer takes the trace back, once it is over the plot area.
        if (Chart().PointerInPlotArea()) {
            keyPoint_.reset();
            typedX_.reset();
        }
        Refresh();
    });
    chart.installEventFilter(this);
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

void TraceTool::TraceAt(double x)
{
    keyPoint_.reset();
    typedX_ = x;
    SetTracing(true);
    typedX_ = x; // turning the trace on forgets where it was
    if (const std::optional<double> value = curve_ ? curve_(x) : std::nullopt)
        Chart().BringIntoView(x, *value);
    Refresh();
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

void TraceTool::Refresh()
{
    const char32_t separator = DecimalSeparator();
    const std::optional<double> before = tracedX_;
    const std::optional<QPointF> chosenBefore = chosen_;
    chosen_.reset();
    QString text;
    QString description;
    onCurve_ = false;
    const TLineSeries* series = Chart().SeriesCount() > 0 ? Chart().Series(0) : nullptr;
    // A point chosen rather than pointed at: typed (the curve's value there) or a point of
    // the series from the keys. Both coordinates are given in full.
    std::optional<double> chosenX;
    std::optional<double> chosenY;
    if (typedX_ && Tracing()) {
        chosenX = *typedX_;
        chosenY = curve_(*typedX_);
    } else if (keyPoint_ && Tracing() && series && *keyPoint_ < series->Count()) {
        chosenX = series->XValue(*keyPoint_);
        chosenY = series->YValue(*keyPoint_);
    }
    if (chosenX) {
        const QString xText = XText(Chart(), *chosenX);
        const QString yPart = chosenY ? QStringLiteral("= ") + YText(Chart(), *chosenY) : ShortestText(chosenY);
        text = QStringLiteral("x = %1   y %2").arg(xText, yPart);
        description = QStringLiteral("śledzony punkt: x = %1, y %2").arg(xText, yPart);
        tracedX_ = *chosenX;
        if (chosenY) {
            chosen_ = QPointF(*chosenX, *chosenY);
            tracer_->position->setCoords(Chart().XScale().ToAxis(*chosenX), Chart().YScale().ToAxis(*chosenY));
            onCurve_ = true;
        }
    } else if (const std::optional<QPointF> pointer = Tracing() ? Chart().PointerInPlotArea() : std::nullopt) {
        const AxisView x = Chart().XView();
        // The curve at the x the read-out shows.
        const std::string xText = PixelText(Chart().XScale().TrueAtPixel(pointer->x()), PixelWidth(Chart()), separator);
        const double at = StrToFloat(xText, separator);
        tracedX_ = at;
        const std::optional<double> value = curve_(at);
        if (value) {
            tracer_->position->setCoords(x.ToAxis(at), Chart().YScale().ToAxis(*value));
            text = QStringLiteral("x = %1   y = %2").arg(QString::fromStdString(xText), YText(Chart(), *value));
            onCurve_ = true;
        } else {
            text = QStringLiteral("x = %1   y poza zakresem liczb").arg(QString::fromStdString(xText));
        }
    }
    readout_.Set(ChartReadout::Source::Trace, text);
    Chart().SetDescriptionDetail(this, description);
    if (tracedX_ != before || chosen_ != chosenBefore)
        emit TracedChanged();
    if (onCurve_)
        Chart().OverlayChanged(); // the marker moved with the pointer
    ShowMarker();
}

bool TraceTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &Chart() || event->type() != QEvent::KeyPress || !Tracing())
        return ChartTool::eventFilter(watched, event);
    const TLineSeries* series = Chart().SeriesCount() > 0 ? Chart().Series(0) : nullptr;
    if (!series || series->Count() == 0)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->modifiers() & Qt::ControlModifier ? 10 : 1;
    const int last = series->Count() - 1;
    // The first arrow puts the trace on the series point nearest it; the next ones step.
    auto stepped = [&](int by) { return keyPoint_ ? std::clamp(*keyPoint_ + by, 0, last) : StartingPoint(); };
    switch (key->key()) {
    case Qt::Key_Left: TraceSeriesPoint(stepped(-step)); return true;
    case Qt::Key_Right: TraceSeriesPoint(stepped(step)); return true;
    case Qt::Key_Home: TraceSeriesPoint(0); return true;
    case Qt::Key_End: TraceSeriesPoint(last); return true;
    default: return false;
    }
}

int TraceTool::StartingPoint() const
{
    const TLineSeries& series = *Chart().Series(0);
    const AxisView view = Chart().XView();
    const double x = tracedX_.value_or(view.ToTrue((view.lower + view.upper) / 2));
    const double* xs = series.Points().X();
    const int n = series.Count();
    const int after = static_cast<int>(std::lower_bound(xs, xs + n, x) - xs);
    if (after >= n)
        return n - 1;
    if (after > 0 && x - xs[after - 1] <= xs[after] - x)
        return after - 1;
    return after;
}

void TraceTool::TraceSeriesPoint(int index)
{
    keyPoint_ = index;
    typedX_.reset();
    const TLineSeries& series = *Chart().Series(0);
    Chart().BringIntoView(series.XValue(index), series.YValue(index));
    Refresh();
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

void TraceTool::ShowMarker()
{
    const bool shown = onCurve_ && readout_.Shows(ChartReadout::Source::Trace);
    if (tracer_->visible() != shown) {
        tracer_->setVisible(shown);
        Chart().OverlayChanged();
    }
}
