// The derivatives (D, "Pochodne"): p' and then p'' drawn over the view, with a legend naming the curves.
#pragma once

#include "chart_tools/chart_tool.h"

#include <vector>

class ChartReadout;
class QCPGraph;
class QCPItemLine;
class QCPItemRect;
class QCPItemText;

// Each press of the key (or the menu item) goes one step: p', then p' and p'', then
// neither. The curves are sampled at every pixel column of the view, so they are smooth
// at any zoom; their values are the program's own (DerivativeValue). The series and the
// points out are not touched.
class DerivativeCurves : public ChartTool {
    Q_OBJECT
public:
    DerivativeCurves(TChart& chart, const ChartReadout& readout);

    // The coefficients, highest power first; empty for none (nothing drawn).
    void SetPolynomial(std::vector<double> coefficients);

    // How many derivatives are drawn: 0, 1 or 2.
    int Shown() const { return shown_; }
    void SetShown(int count);
    // The graph of that derivative (1 or 2), for what reads the drawing.
    const QCPGraph& Graph(int order) const { return *graphs_[order - 1]; }
    // The legend's lines, top down, while shown; empty while hidden.
    QStringList LegendLines() const;

private:
    void Refresh();
    void PlaceLegend();
    void ApplyPalette();

    const ChartReadout& readout_;
    QAction* action_;
    std::vector<double> coefficients_;
    int shown_ = 0;
    std::vector<QCPGraph*> graphs_;
    QCPItemRect* legendBox_;
    std::vector<QCPItemLine*> legendSamples_;
    std::vector<QCPItemText*> legendTexts_;
};
