// The decimal separator in force, read from the user's locale.
#include "platform/vcl/decimal_separator.h"

#include <QLocale>
#include <QString>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

char32_t FirstCharacter(const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    return codes.isEmpty() ? U'.' : static_cast<char32_t>(codes.front());
}

// The user's locale. On Unix-like systems QLocale::system() keeps what it read at start,
// so a changed locale is read from the environment the way the C library reads it.
QLocale UserLocale()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        if (value == QLatin1String("C") || value == QLatin1String("POSIX") || value.startsWith(QLatin1String("C.")))
            return QLocale::c();
        return QLocale(value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
#endif
    return QLocale::system();
}

char32_t SystemSeparator()
{
#if defined(_WIN32)
    // The decimal symbol of the user's regional settings as they are now (QLocale::system()
    // keeps what it read at start).
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) > 0)
        return FirstCharacter(QString::fromWCharArray(symbol));
#endif
    return FirstCharacter(UserLocale().decimalPoint());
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
