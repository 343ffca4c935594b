// Drawing the tangent at the traced point and writing out its equation.
#include "chart_tools/tangent_tool.h"

#include "chart_tools/readout.h"
#include "chart_tools/trace_tool.h"
#include "chart_tools/view_numbers.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/tee/chart.h"
#include "plotting/plotted_curve.h"

#include <QAction>

#include <cmath>

// Keeps a straight line touching the plotted polynomial at the traced x, and its equation in the
// read-out. The tool's own switch, a new curve, a moved trace and a finished layout all lead to
// Refresh, which works the tangent out again from the coefficients and keeps only the result.
// Switching it on starts the trace first, as the touching point comes from there.
TangentTool::TangentTool(TChart& chart, ChartReadout& readout, TraceTool& trace, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), readout_(readout), trace_(trace), curve_(curve),
      item_(new QCPItemStraightLine(&chart))
{
    item_->setLayer(TChart::kPointerLayer); // it moves with the trace
    item_->setVisible(false);
    ApplyPalette();
    action_ = AddAction(QStringLiteral("Styczna"), QKeySequence(Qt::Key_S), true);
    action_->setVisible(false); // until there is a curve
    connect(action_, &QAction::toggled, this, [this](bool on) {
        if (on)
            trace_.SetTracing(true);
        Refresh();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    connect(&curve, &PlottedCurve::Changed, this, [this] {
        // Hiding the action does not uncheck it, so Refresh tests for an empty curve as well as
        // for the switch.
        action_->setVisible(!curve_.Empty());
        Refresh();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    connect(&trace, &TraceTool::TracedChanged, this, &TangentTool::Refresh);
    connect(&chart, &TChart::LayoutDone, this, &TangentTool::Refresh);
    connect(&chart, &TChart::PaletteChanged, this, &TangentTool::ApplyPalette);
}

void TangentTool::ApplyPalette()
{
    QPen pen(QColor(200, 90, 0), 1.2);
    item_->setPen(pen);
}

bool TangentTool::Showing() const
{
    return action_->isChecked();
}

void TangentTool::SetShowing(bool on)
{
    action_->setChecked(on);
}

// Starts from nothing each time: when the tool is off or there is no curve, the empty line and
// texts hide the item and clear what was last written.
void TangentTool::Refresh()
{
    line_.reset();
    x0_.reset();
    QString text;
    QString description;
    if (Showing() && !curve_.Empty()) {
        const AxisView view = Chart().XView();
        const double x0 = trace_.TracedX().value_or(view.ToTrue((view.lower + view.upper) / 2));
        x0_ = x0;
        try {
            const double y0 = PolynomialValue(curve_.Coefficients(), x0);
            line_ = TangentAt(curve_.Coefficients(), x0);
            // In the axes' units, where the two axes' units may differ by powers of two.
            const AxisScale& xs = Chart().XScale();
            const AxisScale& ys = Chart().YScale();
            // With slope 3, x exponent 4 and y exponent 6, the line on the axes has slope 3·2^-2 =
            // 0.75.
            const double slope = std::ldexp(line_->slope, xs.View().exponent - ys.View().exponent);
            const double ax = xs.ToAxis(x0);
            const double ay = ys.ToAxis(y0);
            item_->point1->setCoords(ax, ay);
            // Only the direction to the second point matters, so it is kept within one axis unit
            // each way: slope 4 gives (+0.25, +1), slope 0.5 gives (+1, +0.5). A slope that is not
            // finite after scaling is drawn upright.
            if (!std::isfinite(slope))
                item_->point2->setCoords(ax, ay + 1);
            else if (std::fabs(slope) > 1)
                item_->point2->setCoords(ax + 1 / slope, ay + 1);
            else
                item_->point2->setCoords(ax + 1, ay + slope);
            // The sign is split off so that an intercept of -2 reads "− 2" and not "+ -2".
            const QString b = line_->intercept < 0 ? QStringLiteral("− ") + BriefText(-line_->intercept)
                                                   : QStringLiteral("+ ") + BriefText(line_->intercept);
            const QString equation = QStringLiteral("y = %1·x %2").arg(FormulaSign(BriefText(line_->slope)), b);
            text = QStringLiteral("styczna: ") + equation;
            description = QStringLiteral("styczna w x = %1: %2").arg(XText(Chart(), x0), equation);
        } catch (const EOverflow&) {
            line_.reset();
            text = QStringLiteral("styczna w x = %1 poza zakresem liczb").arg(XText(Chart(), x0));
            description = text;
        }
    }
    const bool visible = line_.has_value();
    // A line that stays visible may still have moved, so the overlay is told then too; one that
    // stays hidden costs nothing.
    if (item_->visible() != visible || visible) {
        item_->setVisible(visible);
        Chart().OverlayChanged();
    }
    readout_.Set(ChartReadout::Source::Tangent, text);
    Chart().SetDescriptionDetail(this, description);
}
