// Ranking the read-out's sources and drawing the winner in the plot area's corner.
#include "chart_tools/readout.h"

#include "platform/tee/chart.h"

#include <QStringList>

namespace {

// Room between the read-out's text and the edge of its box: left, top, right, bottom.
const QMargins kReadoutPadding(4, 2, 4, 2);

} // namespace

ChartReadout::ChartReadout(TChart& chart) : QObject(&chart), chart_(chart), item_(new QCPItemText(&chart))
{
    item_->setLayer(TChart::kPointerLayer);
    item_->position->setType(QCPItemPosition::ptAxisRectRatio);
    item_->position->setCoords(1, 0); // the plot area's upper right corner, as shares of its size
    item_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    item_->setTextAlignment(Qt::AlignLeft);
    item_->setPadding(kReadoutPadding);
    item_->setVisible(false);
    ApplyPalette();
    connect(&chart, &TChart::PaletteChanged, this, &ChartReadout::ApplyPalette);
}

void ChartReadout::ApplyPalette()
{
    // Opaque, so that the line beneath does not thin the text's contrast.
    item_->setBrush(QBrush(chart_.FaceColour()));
    item_->setColor(chart_.TextColour());
}

void ChartReadout::Set(Source source, const QString& text)
{
    QString& slot = texts_[static_cast<std::size_t>(source)];
    if (slot == text)
        return;
    slot = text;
    Show();
}

void ChartReadout::Show()
{
    constexpr auto kNote = static_cast<std::size_t>(Source::Note);
    int first = -1;
    for (std::size_t i = 0; i < kNote && first < 0; ++i)
        if (!texts_[i].isEmpty())
            first = static_cast<int>(i);
    QStringList lines;
    if (first >= 0)
        lines << texts_[static_cast<std::size_t>(first)];
    if (!texts_[kNote].isEmpty())
        lines << texts_[kNote];
    const QString text = lines.join(QLatin1Char('\n'));
    if (item_->visible() != !lines.isEmpty() || item_->text() != text) {
        item_->setText(text);
        item_->setVisible(!lines.isEmpty());
        chart_.OverlayChanged();
    }
    if (first != shown_) {
        shown_ = first;
        emit ShownChanged();
    }
}

QString ChartReadout::Text() const
{
    return item_->visible() ? item_->text() : QString();
}

bool ChartReadout::Shows(Source source) const
{
    if (source == Source::Note)
        return !texts_[static_cast<std::size_t>(Source::Note)].isEmpty();
    return shown_ == static_cast<int>(source);
}
