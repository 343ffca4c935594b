// Numbers as the chart's tools write them: the shortest text that reads back to the double, with the user's separator.
#pragma once

#include <QString>

#include <optional>

#include "platform/rtl/number_text.h"
#include "platform/vcl/decimal_separator.h"

inline QString ShortestText(double value)
{
    return QString::fromStdString(ShortestToStr(value, DecimalSeparator()));
}

// A value the double range does not hold is said so.
inline QString ShortestText(const std::optional<double>& value)
{
    return value ? ShortestText(*value) : QStringLiteral("poza zakresem liczb");
}
