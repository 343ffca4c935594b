// Contrast between two colours, as the accessibility guidelines (WCAG 2) define it.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Relative luminance, 0 for black to 1 for white.
inline double Luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// From 1 (the same) to 21 (black on white); text wants 4.5.
inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What text wants against its background.
inline constexpr double kTextContrast = 4.5;
