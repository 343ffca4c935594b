// Text colours given with a control's font in the form file.
#include "platform/vcl/font_colors.h"

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

void Apply(QWidget* widget)
{
    const QVariant value = widget->property("fontColor");
    if (!value.isValid())
        return;
    const QColor colour = value.value<QColor>();
    QPalette palette = widget->palette();
    // Labels draw with WindowText, line edits with Text and push buttons with ButtonText, so one
    // property serves them all; given no group, setColor covers active, inactive and disabled
    // alike.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void ApplyFontColors(QWidget* root)
{
    Apply(root);
    // Reaches nested widgets too, as findChildren searches recursively.
    for (QWidget* child : root->findChildren<QWidget*>())
        Apply(child);
}
