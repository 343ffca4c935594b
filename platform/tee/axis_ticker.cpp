// Tick positions and labels of the chart's axes.
#include "platform/tee/axis_ticker.h"

#include "platform/rtl/number_text.h"
#include "platform/tee/decimal_rounding.h"
#include "platform/vcl/decimal_separator.h"

#include <cmath>

QVector<double> NumberTicker::createTickVector(double tickStep, const QCPRange& range)
{
    QVector<double> ticks = QCPAxisTicker::createTickVector(tickStep, range);
    if (!(tickStep > 0) || !std::isfinite(tickStep))
        return ticks;
    // One decade below the step, so that steps like 2.5 keep their last digit.
    exponent_ = DecadeOf(tickStep) - 1;
    for (double& tick : ticks)
        tick = RoundToDecade(tick, exponent_);
    return ticks;
}

QString NumberTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FloatToStr(RoundToDecade(tick, exponent_), DecimalSeparator()));
}
