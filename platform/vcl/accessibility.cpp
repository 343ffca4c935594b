// Accessible interfaces of TUpDown (a spin button with a value), TImage (a button) and the windows.
#include "platform/vcl/accessibility.h"

#include "platform/vcl/form.h"
#include "platform/vcl/image.h"
#include "platform/vcl/updown.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Gives Qt's accessibility layer wrappers for controls it would otherwise describe too plainly.
// Once installed, the factory is asked with a class name and returns a wrapper or nothing. The
// wrappers keep no state of their own: each query reads the widget at that moment, and each action
// goes through the widget's own stepping or click.
class UpDownAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is a second base at its own address, so the cast must come before
        // the pointer turns into void*; a bare this would point at the wrong base.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown()->position(); }
    // As the arrows would: the program hears of the change.
    void setCurrentValue(const QVariant& value) override { upDown()->StepTo(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->max(); }
    QVariant minimumValue() const override { return upDown()->min(); }
    QVariant minimumStepSize() const override { return upDown()->increment(); }

private:
    TUpDown* upDown() const { return static_cast<TUpDown*>(widget()); }
};

class ImageAccessible final : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Button)
    {
        // Lets Qt report the objects connected to this signal as controlled by the picture.
        addControllingSignal(QStringLiteral("Click()"));
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Pressing emits the signal itself, so connected handlers run as for a click. Other names are
    // ignored, matching the single action listed above.
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<TImage*>(widget())->Click();
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// window derived from TForm arrives here as "TForm" too. A null result, as for a TForm embedded in
// another widget, leaves the choice to Qt. Qt owns what is returned.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // The program's windows are windows (Qt would call a plain top-level widget a client area).
    if (className == QLatin1String("TForm") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("TUpDown"))
        return new UpDownAccessible(static_cast<TUpDown*>(object));
    if (className == QLatin1String("TImage"))
        return new ImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}
