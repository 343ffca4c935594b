// Numbers as the chart shows them: to what the view can tell apart on their axis, or to 7 digits off the axes.
#pragma once

#include <QString>

#include <optional>

class TChart;

// The true extent of one pixel of the plot area on each axis.
double PixelWidth(const TChart& chart);
double PixelHeight(const TChart& chart);

// An abscissa or an ordinate, in the shortest text within half a pixel of it on its axis.
QString XText(const TChart& chart, double x);
QString YText(const TChart& chart, double y);
// The same for a value that may lie beyond the double range.
QString YText(const TChart& chart, const std::optional<double>& y);

// A number on no axis (a tangent's slope and intercept, an integral, an area): at most 7
// significant digits, with the user's separator. What the user takes away (the panel, the
// marks list, copies) keeps every digit instead: ShortestText.
inline constexpr int kBriefDigits = 7;
QString BriefText(double value);
QString BriefText(const std::optional<double>& value);

// A number text as a formula writes it: a leading minus as "−".
QString FormulaSign(const QString& number);
