// The points out ("Kopiuj punkty", "Zapisz punkty…"): every point of the series, to the clipboard or a CSV file.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QByteArray>

class QIODevice;
class TLineSeries;

// Every point, "x<tab>y" a line, shortest texts, in UTF-8.
QByteArray PointsText(const TLineSeries& series);
// The same as CSV with a header line, its field separator going with the decimal
// separator; false when the device failed.
bool WritePointsCsv(const TLineSeries& series, QIODevice& device);

// Copying is the tool's own work; saving needs a dialog, which the chart window holds:
// the tool asks for it. The points are those of the chart's first series.
class PointsOut : public ChartTool {
    Q_OBJECT
public:
    explicit PointsOut(TChart& chart);
    void CopyPoints();

signals:
    void SaveAsked();
};
