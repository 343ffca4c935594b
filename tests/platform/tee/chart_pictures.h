// Looking at rendered charts: which pixels a line of a given colour covers.
#pragma once

#include "platform/tee/chart.h"

#include <QImage>

#include <cmath>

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
