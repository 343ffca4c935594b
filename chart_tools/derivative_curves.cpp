// Drawing p' and p'' across the view, and their legend.
#include "chart_tools/derivative_curves.h"

#include "chart_tools/formula_legend.h"
#include "chart_tools/polynomial_curve.h"
#include "chart_tools/polynomial_formula.h"
#include "chart_tools/view_sampling.h"
#include "platform/tee/chart.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/qt_colors.h"
#include "plotting/plotted_curve.h"

#include <QAction>

#include <algorithm>

namespace {

// The number in shown_ decides everything here: SetShown changes it and brings the menu text, the
// chart's description, the legend and the graphs in line. The graphs get their samples in Refresh,
// which also runs on LayoutDone because the sampling depends on the view. A changed curve refills
// only the legend and queues a replot, leaving the graphs to the layout that follows.
const QString kNames[] = {QStringLiteral("p(x)"), QStringLiteral("p′(x)"), QStringLiteral("p″(x)")};

// What the next press does, as the menu says it.
const QString kNextStep[] = {QStringLiteral("Pochodna p′(x)"), QStringLiteral("Druga pochodna p″(x)"),
                             QStringLiteral("Ukryj pochodne")};

// The derivatives' pens: dark enough on the chart's light face, told apart by their
// dashes as well as their colours.
QPen CurvePen(int order)
{
    // Order 0 is the curve itself, needed only for its stroke in the legend; the tool's own graphs
    // take orders 1 and 2.
    if (order == 0)
        return QPen(ToQColor(clBlue), 1.5);
    QPen pen(order == 1 ? QColor(0, 128, 0) : QColor(160, 0, 160), 1.5);
    pen.setStyle(order == 1 ? Qt::DashLine : Qt::DashDotLine);
    return pen;
}

} // namespace

DerivativeCurves::DerivativeCurves(TChart& chart, const PlottedCurve& curve)
    : ChartTool(chart, MenuPart::Curve), curve_(curve), legend_(new FormulaLegend(chart))
{
    for (int order = 1; order <= 2; ++order) {
        QCPGraph* graph = NewToolGraph(chart, CurvePen(order));
        graph->setVisible(false);
        // Order 1 lands at index 0, which is why Graph and Refresh subtract one.
        graphs_.push_back(graph);
    }
    ApplyPalette();

    action_ = AddAction(kNextStep[0], QKeySequence(Qt::Key_D));
    action_->setVisible(false); // until there is a curve
    // From 2 the sum gives 3 % 3 = 0, so the third press hides both.
    connect(action_, &QAction::triggered, this, [this] { SetShown((shown_ + 1) % 3); });
    // A new plot leaves shown_ alone, so the derivatives of the new polynomial appear without
    // another press.
    connect(&curve, &PlottedCurve::Changed, this, [this] {
        action_->setVisible(!curve_.Empty());
        FillLegend();
        Chart().replot(QCustomPlot::rpQueuedReplot);
    });
    connect(&chart, &TChart::LayoutDone, this, &DerivativeCurves::Refresh);
    connect(&chart, &TChart::PaletteChanged, this, &DerivativeCurves::ApplyPalette);
}

void DerivativeCurves::ApplyPalette()
{
    legend_->SetTextColour(Chart().TextColour());
}

void DerivativeCurves::SetShown(int count)
{
    // The clamp keeps shown_ a valid index into kNextStep and kNames: a call with 5 draws two.
    shown_ = std::clamp(count, 0, 2);
    action_->setText(kNextStep[shown_]);
    QStringList names;
    for (int order = 1; order <= shown_; ++order)
        names << kNames[order];
    Chart().SetDescriptionDetail(
        this, shown_ == 0 ? QString() : QStringLiteral("narysowane pochodne: ") + names.join(QStringLiteral(", ")));
    FillLegend();
    Chart().replot(QCustomPlot::rpQueuedReplot);
    // A replot lays the chart out afresh, and Refresh follows; offscreen or hidden, the
    // drawing waits, but what the tool shows is set now.
    Refresh();
}

QStringList DerivativeCurves::LegendLines() const
{
    QStringList lines;
    for (const FormulaLegend::Entry& entry : legend_->Entries())
        lines << entry.text;
    return lines;
}

void DerivativeCurves::FillLegend()
{
    std::vector<FormulaLegend::Entry> entries;
    // One line more than the derivatives drawn, as p itself is named too: shown_ = 1 gives two
    // lines, 2 gives three.
    const int lines = curve_.Empty() || shown_ == 0 ? 0 : shown_ + 1;
    for (int order = 0; order < lines; ++order)
        entries.push_back({CurvePen(order), kNames[order] + QStringLiteral(" = ") +
                                                QString::fromStdString(PolynomialFormula(curve_.Coefficients(), order,
                                                                                         DecimalSeparator()))});
    legend_->SetEntries(std::move(entries));
}

void DerivativeCurves::Refresh()
{
    for (int order = 1; order <= 2; ++order) {
        QCPGraph* graph = graphs_[static_cast<std::size_t>(order - 1)];
        const bool on = order <= shown_ && !curve_.Empty();
        graph->setVisible(on);
        if (!on) {
            // The samples are dropped as well as hidden, so that a reader of Graph finds no points
            // of an earlier curve.
            graph->data()->clear();
            continue;
        }
        // The final true tells QCustomPlot that the samples are already sorted by key and spares
        // it a sort, so they must come in ascending x.
        graph->data()->set(SampleAcrossView(Chart(), PolynomialCurve(curve_.Coefficients(), order)), true);
    }
}
