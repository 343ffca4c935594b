// Font substitutes for the windows' font names.
#include "platform/vcl/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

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

} // namespace

void InstallFontSubstitutes()
{
    Substitute(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    Substitute(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    Substitute(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
