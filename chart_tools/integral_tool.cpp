// The exact integral over a range, its shading and the Shift-drag that chooses the range.
#include "chart_tools/integral_tool.h"

#include "chart_tools/polynomial_curve.h"
#include "chart_tools/readout.h"
#include "chart_tools/view_numbers.h"
#include "chart_tools/view_sampling.h"
#include "core/exact_polynomial.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"
#include "plotting/plotted_curve.h"

#include <QAction>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// A toggled action, a changed curve and SetRange, which the Shift-drag calls from the event
// filter, all lead to Compute. It stores result_, from which WriteText and Shade make the
// read-out, the description and the two fills, and then emits Changed. A finished layout repeats
// only WriteText and Shade, since the digits and the sampling depend on the view while the
// integral does not.
IntegralTool::IntegralTool(TChart& chart, ChartReadout& readout, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), readout_(readout), curve_(curve)
{
    const QColor tints[] = {QColor(0, 90, 255, 60), QColor(230, 120, 0, 70)};
    // Under the curves, over the grid.
    const QString layer = QStringLiteral("shading");
    // The layer is looked up by name first, so one already on the chart is reused; setLayer below
    // needs it to exist.
    if (!chart.layer(layer))
        chart.addLayer(layer, chart.layer(QStringLiteral("grid")), QCustomPlot::limAbove);
    for (int part = 0; part < 2; ++part) {
        QCPGraph* graph = NewToolGraph(chart, Qt::NoPen);
        graph->setBrush(tints[part]);
        graph->setVisible(false);
        graph->setLayer(layer);
        shading_[part] = graph;
    }
    action_ = AddAction(QStringLiteral("Całka oznaczona"), QKeySequence(Qt::Key_C), true);
    action_->setVisible(false); // until there is a curve
    connect(action_, &QAction::toggled, this, [this] {
        Compute();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    // A new plot goes back to its interval.
    connect(&curve, &PlottedCurve::Changed, this, [this] {
        // The range goes before Compute runs, or the new polynomial would be integrated over the
        // old one's range.
        range_.reset();
        action_->setVisible(!curve_.Empty());
        Compute();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    // The bounds' digits follow the view.
    connect(&chart, &TChart::LayoutDone, this, [this] {
        WriteText();
        Shade();
    });
    // The filter sees the chart's mouse events before the chart does, so a Shift-drag can be kept
    // from it.
    chart.installEventFilter(this);
}

bool IntegralTool::Showing() const
{
    // The action may stay checked while the curve is empty, so both are asked; the next plot then
    // shows its integral at once.
    return action_->isChecked() && !curve_.Empty();
}

void IntegralTool::SetShowing(bool on)
{
    action_->setChecked(on);
}

void IntegralTool::SetRange(double a, double b)
{
    range_ = std::pair(a, b);
    // While the action is already checked, checking it again emits no toggled signal, so a new
    // range has to be computed directly.
    if (Showing())
        Compute();
    else
        SetShowing(true); // computes
    Chart().replot(QCustomPlot::rpQueuedReplot);
}

void IntegralTool::Compute()
{
    result_.reset();
    if (Showing()) {
        const auto [a, b] = range_.value_or(std::pair(curve_.From(), curve_.To()));
        result_ =
            Result{a, b, ExactIntegral(curve_.Coefficients(), a, b), AbsoluteIntegral(curve_.Coefficients(), a, b)};
    }
    WriteText();
    Shade();
    emit Changed();
}

void IntegralTool::WriteText()
{
    text_.clear();
    if (result_)
        text_ = QStringLiteral("∫ od %1 do %2 = %3   ∫|p| = %4")
                    .arg(XText(Chart(), result_->from), XText(Chart(), result_->to), BriefText(result_->integral),
                         BriefText(result_->area));
    readout_.Set(ChartReadout::Source::Integral, text_);
    Chart().SetDescriptionDetail(this, text_.isEmpty() ? QString() : QStringLiteral("całka oznaczona: ") + text_);
}

void IntegralTool::Shade()
{
    for (int part = 0; part < 2; ++part) {
        QCPGraph* graph = shading_[part];
        graph->setVisible(result_.has_value());
        if (!result_) {
            graph->data()->clear();
            continue;
        }
        const CurveFunction curve = PolynomialCurve(curve_.Coefficients());
        const bool above = part == 0;
        // The bounds are put in ascending order for the sampling, since result_ keeps them as
        // given and from may be the larger.
        graph->data()->set(SampleAcrossView(
                               Chart(),
                               [&curve, above](double x) -> std::optional<double> {
                                   const std::optional<double> y = curve(x);
                                   if (!y)
                                       return y;
                                   // Where y = −3 the upper part gets 0 and the lower −3, so each
                                   // graph lies on the axis where the other is shaded.
                                   return above ? std::max(*y, 0.0) : std::min(*y, 0.0);
                               },
                               std::min(result_->from, result_->to), std::max(result_->from, result_->to)),
                           true);
    }
}

double IntegralTool::RoundedAtPixel(double pixel) const
{
    const char32_t separator = DecimalSeparator();
    // Going through text and back makes the bound the short decimal that PixelText writes, not the
    // full double under the pixel. Both calls need the same separator, or the text would not parse
    // as it was written.
    return StrToFloat(PixelText(Chart().XScale().TrueAtPixel(pixel), PixelWidth(Chart()), separator), separator);
}

bool IntegralTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &Chart() || curve_.Empty())
        return ChartTool::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        // Shift and the plot area are checked only at the press, so a drag goes on if Shift is let
        // go or the pointer leaves the area.
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::ShiftModifier) ||
            !Chart().axisRect()->rect().contains(mouse->position().toPoint()))
            return false;
        dragStart_ = RoundedAtPixel(mouse->position().x());
        return true;
    }
    // Moves and releases that belong to no Shift-drag go on to the chart.
    if (!dragStart_)
        return false;
    const double at = RoundedAtPixel(mouse->position().x());
    // A Shift-click without movement sets no range and leaves the present one. Dragging from 2 to
    // −1 gives the range −1 to 2, so a drag never yields a reversed integral.
    if (at != *dragStart_)
        SetRange(std::min(*dragStart_, at), std::max(*dragStart_, at)); // a stretch of the axis, left to right
    // The start is cleared last because the release itself still sets the range from it.
    if (type == QEvent::MouseButtonRelease)
        dragStart_.reset();
    return true;
}
