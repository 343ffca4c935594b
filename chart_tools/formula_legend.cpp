// Laying out and drawing the formula legend.
#include "chart_tools/formula_legend.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleLength = 24; // each curve's stroke, in pixels
constexpr double kSampleGap = 5;     // between the stroke and its formula
constexpr double kEntryGap = 18;     // between one entry and the next on a line
constexpr double kPadding = 3;       // above and below the entries, and at the sides

} // namespace

FormulaLegend::FormulaLegend(QCustomPlot& chart) : QCPLayoutElement(&chart), chart_(chart)
{
    setLayer(QStringLiteral("legend"));
    setAutoMargins(QCP::msNone);
    setMargins(QMargins());
    setMinimumMargins(QMargins());
    QCPLayoutGrid* grid = chart.plotLayout();
    grid->insertRow(0);
    grid->addElement(0, 0, this);
    grid->setRowSpacing(0);
    // The plot area takes what the legend leaves.
    grid->setRowStretchFactor(0, 0.001);
}

void FormulaLegend::SetEntries(std::vector<Entry> entries)
{
    entries_ = std::move(entries);
}

double FormulaLegend::Indent() const
{
    // Lined up with the plot area, past the value axis's labels as the last layout had them.
    QCPAxisRect* area = chart_.axisRect();
    return area ? area->margins().left() : 0;
}

double FormulaLegend::AvailableWidth() const
{
    const QMargins margins = chart_.plotLayout()->margins();
    return std::max(0.0, chart_.viewport().width() - margins.left() - margins.right() - Indent());
}

std::vector<QRectF> FormulaLegend::Flow(double width) const
{
    const QFontMetricsF metrics(chart_.font());
    const double lineHeight = std::ceil(metrics.height());
    std::vector<QRectF> boxes;
    double x = kPadding;
    double y = kPadding;
    for (const Entry& entry : entries_) {
        // A formula wider than the chart is elided to its width (drawn so too).
        const double entryWidth = std::min(kSampleLength + kSampleGap + metrics.horizontalAdvance(entry.text),
                                           std::max(0.0, width - 2 * kPadding));
        if (x > kPadding && x + entryWidth > width - kPadding) {
            x = kPadding;
            y += lineHeight;
        }
        boxes.emplace_back(x, y, entryWidth, lineHeight);
        x += entryWidth + kEntryGap;
    }
    return boxes;
}

double FormulaLegend::HeightFor(double width) const
{
    const std::vector<QRectF> boxes = Flow(width);
    return boxes.empty() ? 0 : boxes.back().bottom() + kPadding;
}

QSize FormulaLegend::minimumOuterSizeHint() const
{
    return QSize(0, static_cast<int>(std::ceil(HeightFor(AvailableWidth()))));
}

QSize FormulaLegend::maximumOuterSizeHint() const
{
    return QSize(QWIDGETSIZE_MAX, minimumOuterSizeHint().height());
}

std::vector<QRectF> FormulaLegend::EntryBoxes() const
{
    const double indent = Indent();
    std::vector<QRectF> boxes = Flow(rect().width() - indent);
    for (QRectF& box : boxes)
        box.translate(rect().left() + indent, rect().top());
    return boxes;
}

void FormulaLegend::draw(QCPPainter* painter)
{
    const std::vector<QRectF> boxes = EntryBoxes();
    painter->setFont(chart_.font());
    for (std::size_t i = 0; i < entries_.size() && i < boxes.size(); ++i) {
        const QRectF& box = boxes[i];
        const double y = std::round(box.center().y()) + 0.5;
        painter->setAntialiasing(true);
        painter->setPen(entries_[i].pen);
        painter->drawLine(QPointF(box.left(), y), QPointF(box.left() + kSampleLength, y));
        painter->setPen(textColour_);
        const QRectF text(box.left() + kSampleLength + kSampleGap, box.top(),
                          std::max(0.0, box.width() - kSampleLength - kSampleGap), box.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(chart_.font()).elidedText(entries_[i].text, Qt::ElideRight, text.width()));
    }
}
