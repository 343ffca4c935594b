// TEdit: key presses as virtual-key codes, raised ahead of the line edit's own handling.
#include "platform/vcl/edit.h"

#include "platform/vcl/key_codes.h"

#include <QKeyEvent>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const
{
    return text().toStdString();
}

void TEdit::SetText(std::string_view utf8)
{
    setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // A text longer than the field shows its beginning, where a number's digits start.
    setCursorPosition(0);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const quint16 pressed = VirtualKey(event->key(), event->modifiers());
    quint16 key = pressed;
    // The keypad is already told apart by the code; handlers look only at these.
    const Qt::KeyboardModifiers shift =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    emit KeyDown(key, shift);
    // A key without a code is always handled: 0 from the start is no request to swallow it.
    if (pressed != 0 && key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
