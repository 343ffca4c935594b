// The points out ("Kopiuj punkty", "Zapisz punkty…"): every point of the series, to the clipboard or a CSV file.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QByteArray>

#include <cstddef>
#include <functional>

class QIODevice;
class TLineSeries;

// Every point, "x<tab>y" a line, shortest texts, in UTF-8. Lines end as the system's
// text does (kTextLineEnd): CR LF on Windows, for the files as for the clipboard.
QByteArray PointsText(const TLineSeries& series);
// The same as CSV with a header line, its field separator going with the decimal
// separator; false when the device failed. progress, when given, hears every few hundred
// thousand points how many are in the file so far, and stops the writing by returning
// false (and then this returns false too). The points must stay as they are while it
// writes: a progress that runs the loop stops the writing if they may have changed.
bool WritePointsCsv(const TLineSeries& series, QIODevice& device,
                    const std::function<bool(std::size_t written)>& progress = {});

// Copying is the tool's own work; saving, and the box that refuses a copy, need a
// dialog, which the chart window holds: the tool asks for them. The points are those of the chart's first series.
class PointsOut : public ChartTool {
    Q_OBJECT
public:
    // The most points a copy takes. Their text is about 40 bytes a point and stands whole
    // in memory, here and again in whatever pastes it: UTF-16, twice the size, in a Qt
    // program and in Windows' clipboard (one global memory block); on X11 the pasting
    // client gathers the INCR chunks into one buffer, which many toolkits count in 32-bit
    // ints (2^31-1 bytes, some 54 million points; a Qt 5 QByteArray stops there too). Ten
    // million points, the most a plot took until now, are about 400 MB of text: as much
    // as a clipboard should be asked to carry. More is a file's work.
    static constexpr std::size_t kMostCopied = 10'000'000;

    explicit PointsOut(TChart& chart);
    void CopyPoints();
    // Fewer for tests, which need not make millions of points.
    void SetMostCopied(std::size_t points) { mostCopied_ = points; }

signals:
    void SaveAsked();
    // A copy refused for its size: the clipboard is left as it was, the window says why.
    void CopyRefused(std::size_t count, std::size_t most);

private:
    std::size_t mostCopied_ = kMostCopied;
};
