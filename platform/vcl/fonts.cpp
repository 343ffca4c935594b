// Font substitutes for the windows' font names and the pixel heights the form files give.
#include "platform/vcl/fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

namespace {

void ApplyFontHeight(QWidget* widget)
{
    const QVariant property = widget->property("fontHeight");
    bool isNumber = false;
    const int height = property.toInt(&isNumber);
    if (!property.isValid() || !isNumber || height == 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(std::abs(height));
    widget->setFont(font);
}

} // namespace

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

void ApplyFontHeights(QWidget* root)
{
    if (!root)
        return;
    // Parents before children: a child without a height of its own inherits its parent's.
    ApplyFontHeight(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        ApplyFontHeight(child);
}
