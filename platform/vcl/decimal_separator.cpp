// The decimal separator in force, read from the user's locale.
#include "platform/vcl/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace {

char32_t SystemSeparator()
{
    const QList<uint> codes = QLocale::system().decimalPoint().toUcs4();
    return codes.isEmpty() ? U'.' : static_cast<char32_t>(codes.front());
}

char32_t& Current()
{
    static char32_t separator = SystemSeparator();
    return separator;
}

} // namespace

char32_t DecimalSeparator()
{
    return Current();
}

void ReadDecimalSeparator()
{
    Current() = SystemSeparator();
}

void SetDecimalSeparator(char32_t separator)
{
    Current() = separator;
}
