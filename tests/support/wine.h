// Whether a test runs under Wine rather than on Windows itself.
#pragma once

#if defined(_WIN32)
#include <QLibrary>
#include <QString>
#endif

inline bool RunningUnderWine()
{
#if defined(_WIN32)
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}
