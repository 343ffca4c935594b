// Where the curve is drawn, as a sample of its points in pixels, for placing what should not cover it.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

class TChart;

// Points of the chart's first series that lie in the view, at most about maxPoints of
// them evenly taken, in the chart's pixels; the line between them lies close by.
std::vector<QPointF> CurvePixels(const TChart& chart, int maxPoints = 20000);

// How many of the pixels fall inside the rectangle.
int CountInside(const std::vector<QPointF>& pixels, const QRectF& area);
