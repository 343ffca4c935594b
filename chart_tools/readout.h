// The read-out in the plot area's corner: the text of the highest-ranking source that has one, and nothing else.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class QCPItemText;
class TChart;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // The sources, highest first.
    enum class Source {
        MarkUnderPointer, // a marked point the pointer rests on
        Trace,            // the traced curve under the pointer
        Coordinates,      // the pointer's own coordinates
        Note,             // a tool's note where it has nothing to show
    };

    explicit ChartReadout(TChart& chart);

    // A source's text, or empty for none; the read-out shows the first of them, and is
    // hidden when all are empty.
    void Set(Source source, const QString& text);
    // What is shown; empty while hidden.
    QString Text() const;
    // Whether that source's text is the one shown.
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
