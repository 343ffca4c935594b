// The legend above the plot area: each curve's stroke and its formula, outside the curves' way.
#pragma once

#include <qcustomplot.h>

#include <QPen>
#include <QString>

#include <vector>

// A row of the chart's layout of its own, above the axis rect, so that it is in every
// picture of the chart (copied, saved, printed) and over none of the plot. Its entries
// run left to right and wrap to further lines where the chart is narrow; with none it
// takes no room.
class FormulaLegend : public QCPLayoutElement {
    Q_OBJECT
public:
    // Put into the chart's layout, above the plot area.
    explicit FormulaLegend(QCustomPlot& chart);

    struct Entry {
        QPen pen;
        QString text;
    };
    void SetEntries(std::vector<Entry> entries);
    const std::vector<Entry>& Entries() const { return entries_; }
    void SetTextColour(const QColor& colour) { textColour_ = colour; }

    // Where each entry is drawn, as the last layout placed the legend (chart pixels).
    std::vector<QRectF> EntryBoxes() const;

    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

protected:
    void draw(QCPPainter* painter) override;

private:
    // The entries' boxes in a legend of that width, from its top left.
    std::vector<QRectF> Flow(double width) const;
    double HeightFor(double width) const;
    double Indent() const;
    double AvailableWidth() const;

    QCustomPlot& chart_;
    std::vector<Entry> entries_;
    QColor textColour_;
};
