// Handing an address to the desktop.
#include "platform/vcl/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cstring>

namespace {
constexpr long Accepted = 33;
constexpr long NoAssociation = 31;
} // namespace

HWND GetDesktopWindow()
{
    return nullptr;
}

long ShellExecuteA(HWND, const char* verb, const char* file, const char*, const char*, int)
{
    if (!verb || !file || std::strcmp(verb, "open") != 0)
        return NoAssociation;
    // The "A" form takes text in the system's 8-bit encoding.
    return QDesktopServices::openUrl(QUrl(QString::fromLocal8Bit(file))) ? Accepted : NoAssociation;
}
