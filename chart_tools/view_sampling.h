// A function of x sampled at every pixel column of the chart's view, as graph data in the axes' units.
#pragma once

#include <qcustomplot.h>

#include <QColor>
#include <QPen>

#include <limits>

#include "chart_tools/polynomial_curve.h"

class TChart;

// The function at every pixel column of the plot area between the true abscissas from
// and to (cut to the view; their own columns included, so that a filled range ends
// where it should). A value far beyond the view is held a view's height beyond its
// edge, which draws the same to within a pixel and keeps the painter's numbers small;
// where the function has none, NaN leaves a gap.
QVector<QCPGraphData> SampleAcrossView(const TChart& chart, const CurveFunction& function,
                                       double from = -std::numeric_limits<double>::infinity(),
                                       double to = std::numeric_limits<double>::infinity());

// A graph of the chart's for what a tool draws: no legend entry, no selection, below the
// pointer's layer.
QCPGraph* NewToolGraph(TChart& chart, const QPen& pen);
