// The read-out: the text of the highest-ranking pointer source that has one, and the tools' lines, for the strip under the chart.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

class TChart;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // The pointer's sources, highest first, and then the lines: those are no rivals of
    // the others but lines of their own under whichever is shown, in this order, so that
    // they stay wherever the pointer is.
    enum class Source {
        MarkUnderPointer, // a marked point the pointer rests on
        Trace,            // the traced curve under the pointer
        Coordinates,      // the pointer's own coordinates
        Note,             // what a tool has to say of what it does not show
        Tangent,          // the tangent's equation
        Integral,         // the definite integral over its range
    };
    static constexpr std::size_t kFirstLine = static_cast<std::size_t>(Source::Note);
    static constexpr std::size_t kSources = static_cast<std::size_t>(Source::Integral) + 1;
    // The strip's rows: the pointer's, then one for each line.
    static constexpr std::size_t kRows = kSources - kFirstLine + 1;

    // Owned by the chart it reads.
    explicit ChartReadout(TChart& chart);

    // A source's text, or empty for none; the read-out shows the first of the pointer's
    // sources that has one, with the lines that have one below it.
    void Set(Source source, const QString& text);
    // What is shown, its lines joined by "\n"; empty when nothing is.
    QString Text() const;
    // A row of the strip: 0 the pointer's, then the note, the tangent, the integral.
    QString Row(std::size_t row) const;
    // Whether that source's text is shown (for the pointer's sources: as the one of them).
    bool Shows(Source source) const;

signals:
    // Another of the pointer's sources is shown now, or none.
    void ShownChanged();
    // A row's text changed.
    void TextChanged();

private:
    std::array<QString, kSources> texts_;
    int shown_ = -1;
};
