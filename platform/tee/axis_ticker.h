// Axis ticks at round decimals, as many as their labels leave room for, labelled in the program's number text.
#pragma once

#include <qcustomplot.h>

#include <QFont>
#include <QRect>

#include <optional>
#include <vector>

class AxisScale;

// Works on the true values of its axis (the axis holds them in units of
// 2^exponent, see AxisView). Ticks fall on whole multiples of a step of 1, 2,
// 2.5 or 5 times a power of ten, at the doubles nearest to those decimals; each
// label is the decimal itself with the digits the step needs, so no two
// labels are alike. The step is the finest whose labels, measured in the
// axis's font and placed as the axis draws them, keep clear of each other, of
// the other axis's labels and of the widget's edges; a label that would be
// cut by an edge is left out with its tick.
class NumberTicker : public QCPAxisTicker {
public:
    // The axis whose ticks these are, read with its unit.
    explicit NumberTicker(const AxisScale& scale);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision, QVector<double>& ticks,
                  QVector<double>* subTicks, QVector<QString>* tickLabels) override;

    // The plot area the last ticks were chosen for; once the layout has moved
    // it, they must be chosen again.
    QRect ChosenFor() const { return chosenFor_; }

    // Where the labels for the axis's current range are drawn, chosen now if need be.
    const std::vector<QRect>& CurrentBoxes();

private:
    // Everything the choice depends on; a repaint of an unchanged view reuses the last one.
    struct Inputs {
        double lower = 0;
        double upper = 0;
        int exponent = 0;
        QRect area;
        QRect viewport;
        QFont font;
        char32_t separator = 0;
        std::vector<QRect> obstacles;
        bool operator==(const Inputs&) const = default;
    };

    void Update(const QCPRange& range);
    void Choose(const QCPRange& range, const std::vector<QRect>& obstacles);

    const AxisScale& scale_;
    QCPAxis& axis_;
    QRect chosenFor_;
    std::optional<Inputs> chosenWith_;
    QVector<double> ticks_;
    QVector<double> subTicks_;
    QVector<QString> labels_;
    std::vector<QRect> boxes_;
};
