// Font substitutes for the windows' font names, and the default font on Windows.
#include "platform/vcl/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

void Substitute(const QString& family, const QString& substitute)
{
#if defined(_WIN32)
    // Windows has the fonts the windows were designed with; only a system without one
    // (Wine, a stripped-down installation) gets the metric-compatible stand-in.
    if (QFontDatabase::hasFamily(family))
        return;
#endif
    QFont::insertSubstitution(family, substitute);
}

#if defined(_WIN32)
// Whether text asked for in face is drawn in it: a name the font database lists may still
// be an alias of another face (Wine's "MS Shell Dlg").
bool DrawnInItself(const QString& face)
{
    return !face.isEmpty() && QFontInfo(QFont(face)).family().compare(face, Qt::CaseInsensitive) == 0;
}

QString MessageFontFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return {};
    return QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
}
#endif

} // namespace

QString SystemFontFace()
{
#if defined(_WIN32)
    const QString candidates[] = {MessageFontFace(), QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                                  QStringLiteral("Liberation Sans")};
    for (const QString& face : candidates)
        if (DrawnInItself(face))
            return face;
#endif
    return {};
}

void InstallFontSubstitutes()
{
    Substitute(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    Substitute(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    Substitute(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // Qt's own default on Windows, "MS Shell Dlg 2", has no face of its own under Wine,
    // which draws it in a serif: the strip, the labels, the menus and the message boxes
    // take the face the system's own dialogs use instead, at Qt's size. Setting the
    // application's font also drops the per-class fonts Qt took from the same system
    // settings (the message boxes', the menus').
    const QString face = SystemFontFace();
    if (face.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamilies({face});
    QApplication::setFont(font);
}
