// Writing the chart's numbers to a pixel's worth of digits, or to seven.
#include "chart_tools/view_numbers.h"

#include "chart_tools/number_texts.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

#include <algorithm>

namespace {

// Divides the view's extent in axis units, then converts to true ones: 0 to 10 over 500 pixels
// gives 0.02 before ToTrue. At least one pixel is counted, so a plot area with no size yet does
// not divide by zero.
double PixelOf(const AxisView& view, int pixels)
{
    return view.ToTrue((view.upper - view.lower) / std::max(1, pixels));
}

} // namespace

double PixelWidth(const TChart& chart)
{
    return PixelOf(chart.XView(), chart.axisRect()->width());
}

double PixelHeight(const TChart& chart)
{
    return PixelOf(chart.YView(), chart.axisRect()->height());
}

QString XText(const TChart& chart, double x)
{
    return QString::fromStdString(PixelText(x, PixelWidth(chart), DecimalSeparator()));
}

QString YText(const TChart& chart, double y)
{
    return QString::fromStdString(PixelText(y, PixelHeight(chart), DecimalSeparator()));
}

// With no value there is nothing to round to a pixel, so ShortestText supplies its wording for a
// missing number.
QString YText(const TChart& chart, const std::optional<double>& y)
{
    return y ? YText(chart, *y) : ShortestText(y);
}

QString BriefText(double value)
{
    return QString::fromStdString(FloatToStrDigits(value, kBriefDigits, DecimalSeparator()));
}

QString BriefText(const std::optional<double>& value)
{
    return value ? BriefText(*value) : ShortestText(value);
}

// Only a minus at the very start is replaced: "-2,5" becomes "−2,5", while the one in an exponent
// stays.
QString FormulaSign(const QString& number)
{
    return number.startsWith(QLatin1Char('-')) ? QStringLiteral("−") + number.mid(1) : number;
}
