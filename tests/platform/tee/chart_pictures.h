// Looking at rendered charts: which pixels a line of a given colour covers, where labels lie, contrast.
#pragma once

#include "platform/tee/chart.h"
#include "platform/vcl/contrast.h"
#include "platform/vcl/qt_colors.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

// How far a pixel lies from the background towards the line colour (0..1),
// or 0 if it is tinted some other way; antialiased edges count by their share.
inline double Coverage(QRgb pixel, const QColor& line, const QColor& background)
{
    const double d[3] = {double(qRed(pixel) - background.red()), double(qGreen(pixel) - background.green()),
                         double(qBlue(pixel) - background.blue())};
    const double c[3] = {double(line.red() - background.red()), double(line.green() - background.green()),
                         double(line.blue() - background.blue())};
    const double length2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    const double t = (d[0] * c[0] + d[1] * c[1] + d[2] * c[2]) / length2;
    double residual2 = 0;
    for (int i = 0; i < 3; ++i)
        residual2 += (d[i] - t * c[i]) * (d[i] - t * c[i]);
    return std::sqrt(residual2) < 24 ? t : 0.0;
}

inline bool IsLine(QRgb pixel, TColor colour, const QColor& background)
{
    return Coverage(pixel, ToQColor(colour), background) > 0.4;
}

inline QImage Render(TChart& chart)
{
    return chart.toPixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int CountLine(const QImage& image, TColor colour, const QColor& background, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsLine(image.pixel(x, y), colour, background);
    return count;
}

// Where an axis draws its tick labels: outside the plot area, centred on their
// ticks, at the distance and in the font the axis is set to, unrotated.
inline std::vector<QRect> LabelBoxes(const QCPAxis& axis)
{
    QFont font = axis.tickLabelFont();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 0.05);
    const QFontMetrics metrics(font);
    const QRect area = axis.axisRect()->rect();
    const int distance =
        std::max({0, axis.tickLengthOut(), axis.subTickLengthOut()}) + axis.tickLabelPadding() + axis.offset();
    const QVector<double> ticks = axis.tickVector();
    const QVector<QString> labels = axis.tickVectorLabels();
    std::vector<QRect> boxes;
    for (int i = 0; i < labels.size(); ++i) {
        const QSize size = metrics.boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignHCenter, labels[i]).size();
        const double pixel = axis.coordToPixel(ticks[i]);
        if (axis.orientation() == Qt::Horizontal)
            boxes.emplace_back(static_cast<int>(pixel) + static_cast<int>(-size.width() / 2.0),
                               area.bottom() + distance, size.width(), size.height());
        else
            boxes.emplace_back(area.left() - distance - size.width(),
                               static_cast<int>(pixel) + static_cast<int>(-size.height() / 2.0), size.width(),
                               size.height());
    }
    return boxes;
}

// The strongest contrast any pixel of the area has against the background colour.
inline double StrongestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    double strongest = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), background));
    return strongest;
}
