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

// The native control's size beside a one-line field at 96 dpi.
constexpr QSize kNativeSize(16, 26);

// The arrow glyph keeps this much of each button clear: a fifth of its width at the
// sides (at least kGlyphInset) and kGlyphInset above and below.
constexpr int kGlyphInset = 2;
constexpr int kGlyphSideShare = 5;

// A pressed button's glyph moves this far right and down, as pressed buttons do.
constexpr int kPressedShift = 1;

// The focus frame sits this far inside the edge.
constexpr int kFocusInset = 1;

bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent)
{
    // Out of the tab chain, and a click takes no focus of its own (it hands it to
    // the associate, if any, or leaves it where it was); the program may still
    // give it the focus.
    setFocusPolicy(Qt::NoFocus);
    // A child by name, so that whoever watches a hold can count its ticks.
    repeatTimer_.setParent(this);
    repeatTimer_.setObjectName(QStringLiteral("repeat"));
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, &TUpDown::Repeat);
}

void TUpDown::setMin(int value)
{
    minimum_ = value;
    setPosition(current_);
}

void TUpDown::setMax(int value)
{
    maximum_ = value;
    setPosition(current_);
}

void TUpDown::setPosition(int value)
{
    // A range given as max below min still bounds the position on both sides.
    current_ = std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    ShowInAssociate();
    NotifyValue();
}

void TUpDown::StepTo(int value)
{
    const int before = current_;
    setPosition(value);
    if (current_ != before)
        emit Click();
}

void TUpDown::NotifyValue()
{
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, current_);
        QAccessible::updateAccessibility(&event);
    }
}

void TUpDown::setIncrement(int value)
{
    step_ = value;
}

void TUpDown::setWrap(bool value)
{
    wraps_ = value;
}

void TUpDown::setAssociate(const QString& objectName)
{
    associateName_ = objectName;
    Attach(nullptr);
    AssociatedEdit();
}

void TUpDown::setAssociate(QLineEdit* edit)
{
    associateName_ = edit ? edit->objectName() : QString();
    Attach(edit);
}

QLineEdit* TUpDown::AssociatedEdit()
{
    if (!buddy_ && !associateName_.isEmpty()) {
        QLineEdit* found = nullptr;
        if (QWidget* parent = parentWidget()) {
            found = parent->findChild<QLineEdit*>(associateName_, Qt::FindDirectChildrenOnly);
            if (!found)
                found = window()->findChild<QLineEdit*>(associateName_);
        }
        if (found)
            Attach(found);
    }
    return buddy_;
}

void TUpDown::Attach(QLineEdit* edit)
{
    if (buddy_ == edit)
        return;
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = edit;
    if (buddy_) {
        buddy_->installEventFilter(this);
        ShowInAssociate();
    }
}

void TUpDown::ShowInAssociate()
{
    if (QLineEdit* edit = AssociatedEdit())
        edit->setText(QString::number(current_));
}

void TUpDown::UserStep(Arrow arrow)
{
    const int low = std::min(minimum_, maximum_);
    const int high = std::max(minimum_, maximum_);
    // In 64 bits, so that a step beyond the int range still lands on an end.
    long long next = static_cast<long long>(current_) + (arrow == Arrow::Up ? step_ : -static_cast<long long>(step_));
    if (next > high)
        next = wraps_ ? low : high;
    else if (next < low)
        next = wraps_ ? high : low;
    if (next == current_)
        return;
    current_ = static_cast<int>(next);
    ShowInAssociate();
    NotifyValue();
    emit Click();
}

TUpDown::Arrow TUpDown::ArrowAt(const QPoint& point) const
{
    if (ArrowRect(Arrow::Up).contains(point))
        return Arrow::Up;
    if (ArrowRect(Arrow::Down).contains(point))
        return Arrow::Down;
    return Arrow::None;
}

QRect TUpDown::ArrowRect(Arrow arrow) const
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
    return kNativeSize;
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = ArrowRect(arrow);
        button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        const bool sunken = pressedArrow_ == arrow && pointerOnPressed_;
        button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

        QStyleOption indicator = button;
        const int margin = std::max(kGlyphInset, button.rect.width() / kGlyphSideShare);
        indicator.rect = button.rect.adjusted(margin, kGlyphInset, -margin, -kGlyphInset);
        if (sunken)
            indicator.rect.translate(kPressedShift, kPressedShift);
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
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
    if (QLineEdit* edit = AssociatedEdit())
        edit->setFocus(Qt::MouseFocusReason);
    pressedArrow_ = ArrowAt(event->position().toPoint());
    pointerOnPressed_ = pressedArrow_ != Arrow::None;
    update();
    if (pressedArrow_ == Arrow::None)
        return;
    UserStep(pressedArrow_);
    repeatTimer_.start(kRepeatDelay);
}

void TUpDown::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedArrow_ == Arrow::None)
        return;
    // Moving off the held arrow pauses the repeat until the pointer comes back.
    const bool onPressed = ArrowAt(event->position().toPoint()) == pressedArrow_;
    if (onPressed != pointerOnPressed_) {
        pointerOnPressed_ = onPressed;
        update();
    }
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        StopRepeat();
    else
        QWidget::mouseReleaseEvent(event);
}

void TUpDown::Repeat()
{
    if (pressedArrow_ == Arrow::None)
        return;
    // A modal box opened meanwhile takes the button's release: the hold is over.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window()) {
        StopRepeat();
        return;
    }
    if (pointerOnPressed_)
        UserStep(pressedArrow_);
    // The handler of Click may have ended the hold (a modal box, a hidden window).
    if (pressedArrow_ != Arrow::None)
        repeatTimer_.start(kRepeatInterval);
}

void TUpDown::StopRepeat()
{
    repeatTimer_.stop();
    if (pressedArrow_ != Arrow::None) {
        pressedArrow_ = Arrow::None;
        pointerOnPressed_ = false;
        update();
    }
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    if (IsStepKey(event->key())) {
        UserStep(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TUpDown::showEvent(QShowEvent* event)
{
    AssociatedEdit();
    QWidget::showEvent(event);
}

void TUpDown::hideEvent(QHideEvent* event)
{
    StopRepeat();
    QWidget::hideEvent(event);
}

void TUpDown::changeEvent(QEvent* event)
{
    // A hold ends when the control can no longer be pressed.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        StopRepeat();
    if (event->type() == QEvent::ParentChange)
        AssociatedEdit();
    QWidget::changeEvent(event);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the field sends events while it is being destroyed, when it may no
    // longer be looked at as a QLineEdit.
    if (event->type() == QEvent::KeyPress && watched == buddy_ && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsStepKey(key->key())) {
            UserStep(key->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
