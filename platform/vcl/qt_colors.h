// The windows' colours to Qt's and back.
#pragma once

#include <QColor>

#include "platform/vcl/colors.h"

// Converts between QColor and a TColor with red in the lowest byte: 0x0000FF is pure red. Alpha is
// not carried.
inline QColor ToQColor(TColor colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& colour)
{
    return static_cast<TColor>(colour.red()) | static_cast<TColor>(colour.green()) << 8 |
           static_cast<TColor>(colour.blue()) << 16;
}
