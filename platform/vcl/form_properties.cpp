// The settings the form files give beyond Qt's own properties.
#include "platform/vcl/form_properties.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <cstdlib>
#include <utility>

#include "platform/vcl/contrast.h"

namespace {

constexpr double kFullOpacity = 255.0;

void ApplyBackground(QWidget* widget)
{
    const QVariant value = widget->property("color");
    if (!value.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, value.value<QColor>());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The light grounds a field keeps where the palette's would not let its fixed text
// colour be read: a field's white, the button face of a light scheme.
const QColor kLightBase(Qt::white);
const QColor kLightFace(0xF0, 0xF0, 0xF0);

void ApplyTextColour(QWidget* widget)
{
    const QVariant value = widget->property("fontColor");
    if (!value.isValid())
        return;
    const QColor colour = value.value<QColor>();
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    // The form's colours were chosen for light fields. Under a scheme whose fields are
    // dark the field takes a light ground of its own, as the chart keeps its light face;
    // under a light scheme nothing changes.
    const std::pair<QPalette::ColorRole, QColor> grounds[] = {{QPalette::Base, kLightBase},
                                                              {QPalette::Button, kLightFace}};
    for (const auto& [ground, light] : grounds)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor shown = palette.color(group, ground);
            if (Contrast(colour, shown) < kTextContrast && Contrast(colour, light) > Contrast(colour, shown))
                palette.setColor(group, ground, light);
        }
    widget->setPalette(palette);
}

void ApplyFontHeight(QWidget* widget)
{
    const QVariant value = widget->property("fontHeight");
    bool isNumber = false;
    const int height = value.toInt(&isNumber);
    if (!value.isValid() || !isNumber || height == 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(std::abs(height));
    widget->setFont(font);
}

void ApplyOpacity(QWidget* widget)
{
    const QVariant value = widget->property("alphaBlendValue");
    if (value.isValid() && widget->isWindow())
        widget->setWindowOpacity(value.toInt() / kFullOpacity);
}

// A window the form gives one size gets a frame without a sizing border and without the
// maximise button: Windows gives every top-level window both unless it is told its size
// is fixed, and the limits alone would leave a border that resizes nothing. (Other
// window systems read the limits themselves and ignore the hint.)
void ApplyFixedFrame(QWidget* widget)
{
    if (widget->isWindow() && widget->minimumSize() == widget->maximumSize())
        widget->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void ApplyAll(QWidget* widget)
{
    ApplyFixedFrame(widget);
    ApplyBackground(widget);
    ApplyTextColour(widget);
    ApplyFontHeight(widget);
    ApplyOpacity(widget);
}

} // namespace

void ApplyFormProperties(QWidget* root)
{
    if (!root)
        return;
    // Parents before children (findChildren lists a widget before what it holds), so
    // that what a child inherits is already its parent's final font and palette.
    ApplyAll(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        ApplyAll(child);
}

bool PlacedAtScreenCentre(const QWidget* window)
{
    return window->property("placement").toString() == QLatin1String("poScreenCenter");
}
