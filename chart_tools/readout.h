// The read-out in the plot area's corner: the text of the highest-ranking source that has one, and a tool's note.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class QCPItemText;
class TChart;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // The sources, highest first; the note is no rival of the others but a line of its
    // own under whichever is shown, so that it stays wherever the pointer is.
    enum class Source {
        MarkUnderPointer, // a marked point the pointer rests on
        Trace,            // the traced curve under the pointer
        Coordinates,      // the pointer's own coordinates
        Note,             // what a tool has to say of what it does not show
    };

    explicit ChartReadout(TChart& chart);

    // A source's text, or empty for none; the read-out shows the first of the pointer's
    // sources that has one, with the note on a line below it, and is hidden when all
    // are empty.
    void Set(Source source, const QString& text);
    // What is shown, its lines joined by "\n"; empty while hidden.
    QString Text() const;
    // Whether that source's text is shown (for the pointer's sources: as the one of them).
    bool Shows(Source source) const;

signals:
    // Another source's text is shown now, or none.
    void ShownChanged();

private:
    void Show();
    void ApplyPalette();

    TChart& chart_;
    QCPItemText* item_;
    std::array<QString, 4> texts_;
    int shown_ = -1;
};
