// Laying the read-out's rows out under the chart.
#include "chart_tools/readout_strip.h"

#include "chart_tools/readout.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Room about the rows, in pixels at 96 dpi: the strip lines up with the plot area's edge.
const QMargins kStripMargins(6, 1, 6, 3);

// A row too long for the window ends in "…" (the whole text in its tooltip and its
// accessible name) rather than being cut off mid-word.
class ElidedRow : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

} // namespace

ReadoutStrip::ReadoutStrip(const ChartReadout& readout, QWidget* parent) : QWidget(parent), readout_(readout)
{
    setObjectName(QStringLiteral("ReadoutStrip"));
    setAccessibleName(QStringLiteral("Odczyt"));
    // As high as its rows, the chart takes the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kStripMargins);
    layout->setSpacing(0);
    for (std::size_t row = 0; row < ChartReadout::kRows; ++row) {
        auto* label = new ElidedRow(this);
        label->setTextFormat(Qt::PlainText);
        // A line longer than the window is elided rather than widening the window.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->setVisible(row == 0);
        layout->addWidget(label);
        rows_.push_back(label);
    }
    connect(&readout, &ChartReadout::TextChanged, this, &ReadoutStrip::Show);
    Show();
}

void ReadoutStrip::Show()
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const QString text = readout_.Row(row);
        QLabel* label = rows_[row];
        // The pointer's row keeps its height when empty: a space holds it.
        const QString shown = row == 0 && text.isEmpty() ? QStringLiteral(" ") : text;
        if (label->text() != shown) {
            label->setText(shown);
            label->setAccessibleName(text);
            label->setToolTip(text);
        }
        if (row > 0)
            label->setVisible(!text.isEmpty());
    }
}
