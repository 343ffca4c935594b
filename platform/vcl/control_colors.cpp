// Background colours given with a control in the form file.
#include "platform/vcl/control_colors.h"

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

// Leaves a widget without the property untouched, so it keeps the palette it inherits.
void Apply(QWidget* widget)
{
    const QVariant value = widget->property("color");
    if (!value.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, value.value<QColor>());
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // stay unseen.
    widget->setAutoFillBackground(true);
}

} // namespace

void ApplyControlColors(QWidget* root)
{
    Apply(root);
    // The search is recursive, so nested widgets are reached too.
    for (QWidget* child : root->findChildren<QWidget*>())
        Apply(child);
}
