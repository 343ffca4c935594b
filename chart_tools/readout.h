// The read-out in the plot area's corner: the text of the highest-ranking source that has one, and a tool's note.
#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstddef>

class QCPItemText;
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

    explicit ChartReadout(TChart& chart);

    // A source's text, or empty for none; the read-out shows the first of the pointer's
    // sources that has one, with the lines that have one below it, and is hidden when
    // all are empty.
    void Set(Source source, const QString& text);
    // What is shown, its lines joined by "\n"; empty while hidden.
    QString Text() const;
    // Whether that source's text is shown (for the pointer's sources: as the one of them).
    bool Shows(Source source) const;

    // The room the read-out keeps in its corner of the plot area, in the chart's pixels:
    // what its text takes, and at the least what the pointer's coordinates take, whether
    // shown or not, so that what keeps clear of it (the marks' labels) need not move as
    // the pointer comes and goes.
    QRectF Box() const;

signals:
    // Another source's text is shown now, or none.
    void ShownChanged();

private:
    void Show();
    void ApplyPalette();
    // The corner of the plot area where the read-out covers the fewest of the curve's
    // points; the one it has while no other is better.
    void ChooseCorner();
    QSizeF ReservedSize() const;
    QRectF BoxAt(int corner) const;

    TChart& chart_;
    QCPItemText* item_;
    std::array<QString, kSources> texts_;
    int shown_ = -1;
    int corner_ = 0;  // upper right, upper left, lower right, lower left
    QSizeF reserved_; // the room kept at the last layout
};
