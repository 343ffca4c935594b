// The derivatives (D, "Pochodne"): p' and then p'' drawn over the view, with a legend naming the curves by their formulas.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QStringList>

#include <vector>

class FormulaLegend;
class PlottedCurve;
class QCPGraph;

// Each press of the key (or the menu item) goes one step: p', then p' and p'', then
// neither. The curves are sampled at every pixel column of the view, so they are smooth
// at any zoom; their values are the program's own (DerivativeValue). The series and the
// points out are not touched. While a derivative is drawn, the legend above the plot area
// names every curve with its formula ("p′(x) = 3x² − 4").
class DerivativeCurves : public ChartTool {
    Q_OBJECT
public:
    DerivativeCurves(TChart& chart, const PlottedCurve& curve);

    // How many derivatives are drawn: 0, 1 or 2.
    int Shown() const { return shown_; }
    void SetShown(int count);
    // The graph of that derivative (1 or 2), for what reads the drawing.
    const QCPGraph& Graph(int order) const { return *graphs_[order - 1]; }
    // The legend's lines in order, while shown; empty while hidden.
    QStringList LegendLines() const;
    const FormulaLegend& Legend() const { return *legend_; }

private:
    void Refresh();
    void FillLegend();
    void ApplyPalette();

    const PlottedCurve& curve_;
    QAction* action_;
    int shown_ = 0;
    std::vector<QCPGraph*> graphs_;
    FormulaLegend* legend_;
};
