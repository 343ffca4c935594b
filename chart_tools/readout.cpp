// Ranking the read-out's sources.
#include "chart_tools/readout.h"

#include "platform/tee/chart.h"

// Keeps one text per source and shows the first non-empty pointer source, with the lines below it.
// Setting a text stores it, ranks the sources again and signals only what changed on view.
ChartReadout::ChartReadout(TChart& chart) : QObject(&chart) {}

void ChartReadout::Set(Source source, const QString& text)
{
    QString& slot = texts_[static_cast<std::size_t>(source)];
    if (slot == text)
        return;
    // Taken before the slot changes: new coordinates under a shown trace leave the whole text
    // equal, and no signal goes out.
    const QString before = Text();
    slot = text;
    int first = -1;
    for (std::size_t i = 0; i < kFirstLine && first < 0; ++i)
        if (!texts_[i].isEmpty())
            first = static_cast<int>(i);
    const bool otherShown = first != shown_;
    // Updated before either signal, so that a listener asking what is shown gets the new answer.
    shown_ = first;
    if (Text() != before)
        emit TextChanged();
    if (otherShown)
        emit ShownChanged();
}

QString ChartReadout::Row(std::size_t row) const
{
    if (row == 0) {
        for (std::size_t i = 0; i < kFirstLine; ++i)
            if (!texts_[i].isEmpty())
                return texts_[i];
        return {};
    }
    // Row 1 is source 3, the note; row 4 would be source 6, past the end, and gives empty text.
    const std::size_t source = kFirstLine + row - 1;
    return source < kSources ? texts_[source] : QString();
}

QString ChartReadout::Text() const
{
    QStringList lines;
    for (std::size_t row = 0; row < kRows; ++row)
        if (!Row(row).isEmpty())
            lines << Row(row);
    return lines.join(QLatin1Char('\n'));
}

bool ChartReadout::Shows(Source source) const
{
    if (static_cast<std::size_t>(source) >= kFirstLine)
        return !texts_[static_cast<std::size_t>(source)].isEmpty();
    return shown_ == static_cast<int>(source);
}
