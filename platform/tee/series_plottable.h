// Draws a TLineSeries straight from the series' own storage, without a copy in a QCPGraph.
#pragma once

#include "platform/tee/line_path.h"

#include <qcustomplot.h>

class TChart;
class TLineSeries;

class SeriesPlottable : public QCPAbstractPlottable {
    Q_OBJECT
public:
    SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TLineSeries& series);

    // The line is not selectable.
    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    const TChart& Chart() const;

    const TLineSeries& series_;
    LinePath path_; // kept so a repaint does not allocate
};
