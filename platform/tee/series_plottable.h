// Draws a TLineSeries straight from the series' own storage, without a copy in a QCPGraph.
#pragma once

#include "platform/tee/line_path.h"

#include <qcustomplot.h>

class AxisScale;
class TLineSeries;

class SeriesPlottable : public QCPAbstractPlottable {
    Q_OBJECT
public:
    // Drawn along the key axis (horizontal) against the value axis, each read with its unit.
    SeriesPlottable(const AxisScale& key, const AxisScale& value, const TLineSeries& series);

    // The line is not selectable.
    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    const AxisScale& key_;
    const AxisScale& value_;
    const TLineSeries& series_;
    LinePath path_; // kept so a repaint does not allocate
};
