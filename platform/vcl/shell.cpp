// Handing an address to the desktop, where the system has no ShellExecuteA of its own.
#include "platform/vcl/shell.h"

#if !defined(_WIN32)

#include <QDesktopServices>
#include <QString>
#include <QUrl>

HWND GetDesktopWindow()
{
    return nullptr;
}

void ShellExecuteA(HWND, const char*, const char* file, const char*, const char*, int)
{
    // The "A" form takes text in the system's 8-bit encoding.
    QDesktopServices::openUrl(QUrl(QString::fromLocal8Bit(file)));
}

#endif
