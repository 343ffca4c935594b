// Windows virtual-key codes, as the windows' key handlers compare them, and their mapping from Qt keys.
#pragma once

#include <Qt>
#include <QtGlobal>

inline constexpr quint16 VK_BACK = 8;
inline constexpr quint16 VK_TAB = 9;
inline constexpr quint16 VK_RETURN = 13;
inline constexpr quint16 VK_SHIFT = 16;
inline constexpr quint16 VK_CONTROL = 17;
inline constexpr quint16 VK_MENU = 18;
inline constexpr quint16 VK_PAUSE = 19;
inline constexpr quint16 VK_CAPITAL = 20;
inline constexpr quint16 VK_ESCAPE = 27;
inline constexpr quint16 VK_SPACE = 32;
inline constexpr quint16 VK_PRIOR = 33;
inline constexpr quint16 VK_NEXT = 34;
inline constexpr quint16 VK_END = 35;
inline constexpr quint16 VK_HOME = 36;
inline constexpr quint16 VK_LEFT = 37;
inline constexpr quint16 VK_UP = 38;
inline constexpr quint16 VK_RIGHT = 39;
inline constexpr quint16 VK_DOWN = 40;
inline constexpr quint16 VK_INSERT = 45;
inline constexpr quint16 VK_DELETE = 46;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90: the characters' own codes.
inline constexpr quint16 VK_NUMPAD0 = 96;
inline constexpr quint16 VK_MULTIPLY = 106;
inline constexpr quint16 VK_ADD = 107;
inline constexpr quint16 VK_SUBTRACT = 109;
inline constexpr quint16 VK_DECIMAL = 110;
inline constexpr quint16 VK_DIVIDE = 111;
inline constexpr quint16 VK_F1 = 112;
inline constexpr quint16 VK_F12 = 123;
inline constexpr quint16 VK_NUMLOCK = 144;
inline constexpr quint16 VK_OEM_PLUS = 187;
inline constexpr quint16 VK_OEM_COMMA = 188;
inline constexpr quint16 VK_OEM_MINUS = 189;
inline constexpr quint16 VK_OEM_PERIOD = 190;

// The code a key press carries on Windows, or 0 for a key without an evident one.
// The keypad is told apart from the main block (Windows has separate codes for its
// digits and operators), except for Enter and the arrows, which share the main codes.
// The punctuation keys follow the US layout, where the number keys sit.
constexpr quint16 VirtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<quint16>(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<quint16>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<quint16>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Comma: return keypad ? VK_DECIMAL : VK_OEM_COMMA;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 0;
    default: return 0;
    }
}
