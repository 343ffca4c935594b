// The plotted curve and its change signal.
#include "plotting/plotted_curve.h"

PlottedCurve::PlottedCurve(QObject* parent) : QObject(parent) {}

void PlottedCurve::Set(std::vector<double> coefficients, double from, double to)
{
    coefficients_ = std::move(coefficients);
    from_ = from;
    to_ = to;
    emit Changed();
}

void PlottedCurve::Clear()
{
    Set({}, 0, 0);
}
