// The picture out ("Kopiuj wykres", "Zapisz wykres…", "Drukuj…"): the chart as drawn, to the clipboard, a file or a printer.
#pragma once

#include "chart_tools/chart_tool.h"

#include <QPixmap>

class QIODevice;
class QPrinter;

// The chart as drawn, at the widget's size.
QPixmap ChartPicture(TChart& chart);

// The formats a picture is written in; SVG only where the program has Qt SVG.
enum class PictureFormat { Png, Svg, Pdf };
// The format a file's extension names (PNG for any other, and for SVG without Qt SVG).
PictureFormat PictureFormatOf(const QString& path);
// Writes the picture at the chart's size: PNG pixels, or SVG and PDF drawings (one PDF
// page the size of the chart, a point a pixel). False when the device failed.
bool WritePicture(TChart& chart, QIODevice& device, PictureFormat format);

// The chart as on screen, scaled to the printer's page and kept in its proportions.
void PrintChart(TChart& chart, QPrinter& printer);

// Copying is the tool's own work; saving and printing need a dialog, which the chart
// window holds: the tool asks for them.
class PictureOut : public ChartTool {
    Q_OBJECT
public:
    explicit PictureOut(TChart& chart);

signals:
    void SaveAsked();
    void PrintAsked();
};
