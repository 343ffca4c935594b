// Changing the user's regional settings as a user would, for the tests: where the C
// library's environment holds them (LC_ALL), and on Windows through the system call the
// regional settings' own dialog makes (SetLocaleInfoW).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "platform/vcl/regional_settings.h"
#include "tests/support/wine.h"

#if defined(_WIN32)
#include <QLibrary>
#endif

class UserLocale {
public:
    // Remembers the settings as they are, to be put back by Restore().
    UserLocale()
        : lcAll_(qgetenv("LC_ALL"))
#if defined(_WIN32)
          ,
          decimal_(Decimal())
#endif
    {
    }

    // Whether a test may change them: on Windows only inside Wine, whose prefix is the
    // tests' own, never in a real user's settings.
    static bool CanChange()
    {
#if defined(_WIN32)
        return RunningUnderWine();
#else
        return true;
#endif
    }

    // Makes the named locale ("pl_PL.UTF-8", "C") the user's, and announces it to the
    // application as the system does. On Windows only its decimal symbol is set.
    static void Change(const char* name)
    {
        qputenv("LC_ALL", name);
#if defined(_WIN32)
        const QString locale = QString::fromLatin1(name);
        const bool comma = locale.startsWith(QLatin1String("pl")) || locale.startsWith(QLatin1String("de"));
        SetDecimal(comma ? QStringLiteral(",") : QStringLiteral("."));
#endif
        Announce();
    }

    void Restore() const
    {
        if (lcAll_.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", lcAll_);
#if defined(_WIN32)
        SetDecimal(decimal_);
#endif
    }

    static void Announce()
    {
        RegionalSettingsChanged();
    }

private:
#if defined(_WIN32)
    // The user's decimal symbol, through kernel32 itself (the windows' headers would
    // rename the class library's members).
    static constexpr unsigned long kUserDefault = 0x0400; // LOCALE_USER_DEFAULT
    static constexpr unsigned long kDecimal = 0x000E;     // LOCALE_SDECIMAL

    static QString Decimal()
    {
        using Get = int(__stdcall*)(unsigned long, unsigned long, wchar_t*, int);
        const auto get = reinterpret_cast<Get>(QLibrary::resolve(QStringLiteral("kernel32"), "GetLocaleInfoW"));
        wchar_t symbol[8] = {};
        return get && get(kUserDefault, kDecimal, symbol, 8) > 0 ? QString::fromWCharArray(symbol) : QString();
    }

    static void SetDecimal(const QString& symbol)
    {
        using Set = int(__stdcall*)(unsigned long, unsigned long, const wchar_t*);
        const auto set = reinterpret_cast<Set>(QLibrary::resolve(QStringLiteral("kernel32"), "SetLocaleInfoW"));
        if (set && !symbol.isEmpty())
            set(kUserDefault, kDecimal, reinterpret_cast<const wchar_t*>(symbol.utf16()));
    }
#endif

    QByteArray lcAll_;
#if defined(_WIN32)
    QString decimal_;
#endif
};
