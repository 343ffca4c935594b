// The value at a typed x (W, "Wartość w punkcie"): a small panel giving p(x), p'(x) and p''(x), and the integral over a typed range.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class PlottedCurve;
class QLabel;
class QLineEdit;

// The user types x in the program's number text (their decimal separator); the panel
// shows the values the walk's arithmetic gives there, each in the shortest text that
// reads back to its double, and the trace moves there. The bounds typed below it set
// the integral's range. The texts can be selected and copied, or copied all at once.
class ValuePanel : public ChartTool {
    Q_OBJECT
public:
    // The polynomial read is the plotted one; the bounds start from its interval.
    ValuePanel(TChart& chart, const PlottedCurve& curve);
    ~ValuePanel() override;

    // The panel's page, without a parent until the window places it; the action asks the
    // window to show it (ShowAsked) and puts the keyboard in its x field.
    QWidget& Panel() const { return *panel_; }
    // Reads x (and the bounds, where asked) from the fields and shows the values.
    void Evaluate();
    void EvaluateIntegral();
    // The integral's results as the integral tool found them (nothing beyond the range).
    void ShowIntegral(double from, double to, std::optional<double> integral, std::optional<double> area);
    // Every shown line, as Kopiuj puts it on the clipboard.
    QString Text() const;

signals:
    void ShowAsked();
    void TraceAsked(double x);
    void IntegralAsked(double from, double to);

private:
    QLineEdit* AddResult(const QString& label);
    void CurveChanged();

    const PlottedCurve& curve_;
    QPointer<QWidget> panel_; // gone with the window that holds it, else with the tool
    QLineEdit* x_;
    QLineEdit* from_;
    QLineEdit* to_;
    std::vector<QLineEdit*> values_;    // p, p', p''
    std::vector<QLineEdit*> integrals_; // the integral and the area
    std::vector<QLabel*> labels_;       // of the values, then of the integrals
    QLabel* error_;
};
