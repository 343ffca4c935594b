// TUpDown: stepping, auto-repeat, drawing and the associated line edit.
#include "platform/vcl/updown.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent)
{
    // Out of the tab chain, and a click takes no focus of its own (it hands it to
    // the associate, if any, or leaves it where it was); the program may still
    // give it the focus.
    setFocusPolicy(Qt::NoFocus);
    // A child by name, so that whoever watches a hold can count its ticks.
    repeatTimer.setParent(this);
    repeatTimer.setObjectName(QStringLiteral("repeat"));
    repeatTimer.setSingleShot(true);
    connect(&repeatTimer, &QTimer::timeout, this, &TUpDown::repeat);
}

void TUpDown::setMin(int value)
{
    minimum = value;
    setPosition(current);
}

void TUpDown::setMax(int value)
{
    maximum = value;
    setPosition(current);
}

void TUpDown::setPosition(int value)
{
    // A range given as max below min still bounds the position on both sides.
    current = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    showInAssociate();
    NotifyValue();
}

void TUpDown::StepTo(int value)
{
    const int before = current;
    setPosition(value);
    if (current != before)
        emit Click();
}

void TUpDown::NotifyValue()
{
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, current);
        QAccessible::updateAccessibility(&event);
    }
}

void TUpDown::setIncrement(int value)
{
    step = value;
}

void TUpDown::setWrap(bool value)
{
    wraps = value;
}

void TUpDown::setAssociate(const QString& objectName)
{
    associateName = objectName;
    attach(nullptr);
    associatedEdit();
}

void TUpDown::setAssociate(QLineEdit* edit)
{
    associateName = edit ? edit->objectName() : QString();
    attach(edit);
}

QLineEdit* TUpDown::associatedEdit()
{
    if (!buddy && !associateName.isEmpty()) {
        QLineEdit* found = nullptr;
        if (QWidget* parent = parentWidget()) {
            found = parent->findChild<QLineEdit*>(associateName, Qt::FindDirectChildrenOnly);
            if (!found)
                found = window()->findChild<QLineEdit*>(associateName);
        }
        if (found)
            attach(found);
    }
    return buddy;
}

void TUpDown::attach(QLineEdit* edit)
{
    if (buddy == edit)
        return;
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = edit;
    if (buddy) {
        buddy->installEventFilter(this);
        showInAssociate();
    }
}

void TUpDown::showInAssociate()
{
    if (QLineEdit* edit = associatedEdit())
        edit->setText(QString::number(current));
}

void TUpDown::userStep(Arrow arrow)
{
    const int low = std::min(minimum, maximum);
    const int high = std::max(minimum, maximum);
    // In 64 bits, so that a step beyond the int range still lands on an end.
    long long next = static_cast<long long>(current) + (arrow == Arrow::Up ? step : -static_cast<long long>(step));
    if (next > high)
        next = wraps ? low : high;
    else if (next < low)
        next = wraps ? high : low;
    if (next == current)
        return;
    current = static_cast<int>(next);
    showInAssociate();
    NotifyValue();
    emit Click();
}

TUpDown::Arrow TUpDown::arrowAt(const QPoint& point) const
{
    if (arrowRect(Arrow::Up).contains(point))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(point))
        return Arrow::Down;
    return Arrow::None;
}

QRect TUpDown::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
    switch (arrow) {
    case Arrow::Up: return QRect(0, 0, width(), half);
    case Arrow::Down: return QRect(0, half, width(), height() - half);
    case Arrow::None: break;
    }
    return {};
}

QSize TUpDown::sizeHint() const
{
    return QSize(16, 26);
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(arrow);
        button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        const bool sunken = pressedArrow == arrow && pointerOnPressed;
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

        QStyleOption indicator = button;
        const int margin = std::max(2, button.rect.width() / 5);
        indicator.rect = button.rect.adjusted(margin, 2, -margin, -2);
        if (sunken)
            indicator.rect.translate(1, 1);
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // As with the native control, a click hands the focus to the field that shows the position.
    if (QLineEdit* edit = associatedEdit())
        edit->setFocus(Qt::MouseFocusReason);
    pressedArrow = arrowAt(event->position().toPoint());
    pointerOnPressed = pressedArrow != Arrow::None;
    update();
    if (pressedArrow == Arrow::None)
        return;
    userStep(pressedArrow);
    repeatTimer.start(repeatDelay);
}

void TUpDown::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedArrow == Arrow::None)
        return;
    // Moving off the held arrow pauses the repeat until the pointer comes back.
    const bool onPressed = arrowAt(event->position().toPoint()) == pressedArrow;
    if (onPressed != pointerOnPressed) {
        pointerOnPressed = onPressed;
        update();
    }
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stopRepeat();
    else
        QWidget::mouseReleaseEvent(event);
}

void TUpDown::repeat()
{
    if (pressedArrow == Arrow::None)
        return;
    // A modal box opened meanwhile takes the button's release: the hold is over.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window()) {
        stopRepeat();
        return;
    }
    if (pointerOnPressed)
        userStep(pressedArrow);
    // The handler of Click may have ended the hold (a modal box, a hidden window).
    if (pressedArrow != Arrow::None)
        repeatTimer.start(repeatInterval);
}

void TUpDown::stopRepeat()
{
    repeatTimer.stop();
    if (pressedArrow != Arrow::None) {
        pressedArrow = Arrow::None;
        pointerOnPressed = false;
        update();
    }
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    if (IsStepKey(event->key())) {
        userStep(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TUpDown::showEvent(QShowEvent* event)
{
    associatedEdit();
    QWidget::showEvent(event);
}

void TUpDown::hideEvent(QHideEvent* event)
{
    stopRepeat();
    QWidget::hideEvent(event);
}

void TUpDown::changeEvent(QEvent* event)
{
    // A hold ends when the control can no longer be pressed.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    if (event->type() == QEvent::ParentChange)
        associatedEdit();
    QWidget::changeEvent(event);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the field sends events while it is being destroyed, when it may no
    // longer be looked at as a QLineEdit.
    if (event->type() == QEvent::KeyPress && watched == buddy && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsStepKey(key->key())) {
            userStep(key->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
