// The plotted curve: the polynomial and the interval of the last plot, one object the chart's tools watch.
#pragma once

#include <QObject>

#include <vector>

// Every tool that reads the curve (the trace, the marks, the derivatives and their
// legend, the tangent, the integral, the value panel) takes it from here and follows
// Changed, so that a new plot reaches all of them at once and a new tool needs no
// setter of its own.
class PlottedCurve : public QObject {
    Q_OBJECT
public:
    explicit PlottedCurve(QObject* parent = nullptr);

    // The coefficients, highest power first, as the plot command read them, and the
    // interval walked; an empty list for no curve.
    void Set(std::vector<double> coefficients, double from, double to);
    void Clear();

    bool Empty() const { return coefficients_.empty(); }
    const std::vector<double>& Coefficients() const { return coefficients_; }
    double From() const { return from_; }
    double To() const { return to_; }

signals:
    // Another curve, or none; sent on every Set, since a plot of the same polynomial over
    // the same interval still starts the tools afresh.
    void Changed();

private:
    std::vector<double> coefficients_;
    double from_ = 0;
    double to_ = 0;
};
