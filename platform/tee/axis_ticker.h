// Axis tick labels in the program's number text, with the user's decimal separator.
#pragma once

#include <qcustomplot.h>

// Ticks fall on whole multiples of the step, cleaned to the step's precision,
// so that labels read "0,3" rather than carrying the noise of 3 * 0.1.
class NumberTicker : public QCPAxisTicker {
public:
    NumberTicker() = default;

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    int exponent_ = 0; // the decade to which the current ticks are rounded
};
