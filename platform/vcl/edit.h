// TEdit: a line edit that reports key presses as virtual-key codes before handling them.
#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    // Shows the beginning of the text, the cursor before its first character.
    void SetText(std::string_view utf8);

signals:
    // Raised for every key press that reaches the field, before the field acts on it.
    // key is the virtual-key code (platform/vcl/key_codes.h), 0 for a key without one;
    // shift holds Shift, Control, Alt and Meta. A handler that sets a non-zero key to 0
    // swallows the key; any other value lets the field's own handling follow.
    // Only direct connections can write key back to the field.
    void KeyDown(quint16& key, Qt::KeyboardModifiers shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
