#include "platform/qt/key_codes.h"

#include <array>

namespace zk {

namespace {

// A run of consecutive Qt keys and the code of the first; the others follow
// one by one. keypad marks keys of the numeric keypad; a keypad key without an
// entry of its own takes the code of the same key off the keypad (with Num
// Lock off, keypad 4 is Qt::Key_Left and so the left arrow, as on Windows).
struct KeyRun {
    int first;
    int last;
    bool keypad;
    int code;
};

constexpr KeyRun run(int first, int last, int code, bool keypad = false) { return {first, last, keypad, code}; }
constexpr KeyRun key(int qtKey, int code, bool keypad = false) { return {qtKey, qtKey, keypad, code}; }

// Punctuation follows the US layout: a key and its shifted symbol share the
// code of the key, so that a key is released with the code it was pressed
// with even when Shift is let go first.
constexpr std::array kKeys{
    key(Qt::Key_Backspace, 8),
    key(Qt::Key_Tab, 9),
    key(Qt::Key_Backtab, 9),
    key(Qt::Key_Clear, 12),
    key(Qt::Key_Return, 13),
    key(Qt::Key_Enter, 13),
    key(Qt::Key_Shift, 16),
    key(Qt::Key_Control, 17),
    key(Qt::Key_Alt, 18),
    key(Qt::Key_AltGr, 18),
    key(Qt::Key_Pause, 19),
    key(Qt::Key_CapsLock, 20),
    key(Qt::Key_Escape, 27),
    key(Qt::Key_Space, 32),
    key(Qt::Key_PageUp, 33),
    key(Qt::Key_PageDown, 34),
    key(Qt::Key_End, 35),
    key(Qt::Key_Home, 36),
    key(Qt::Key_Left, 37),
    key(Qt::Key_Up, 38),
    key(Qt::Key_Right, 39),
    key(Qt::Key_Down, 40),
    key(Qt::Key_Select, 41),
    key(Qt::Key_Printer, 42),
    key(Qt::Key_Execute, 43),
    key(Qt::Key_Print, 44),
    key(Qt::Key_SysReq, 44),
    key(Qt::Key_Insert, 45),
    key(Qt::Key_Delete, 46),
    key(Qt::Key_Help, 47),
    run(Qt::Key_0, Qt::Key_9, 48),
    run(Qt::Key_A, Qt::Key_Z, 65),
    key(Qt::Key_Meta, 91),
    key(Qt::Key_Super_L, 91),
    key(Qt::Key_Super_R, 92),
    key(Qt::Key_Menu, 93),
    key(Qt::Key_Sleep, 95),
    run(Qt::Key_0, Qt::Key_9, 96, true),
    key(Qt::Key_Asterisk, 106, true),
    key(Qt::Key_Plus, 107, true),
    key(Qt::Key_Minus, 109, true),
    key(Qt::Key_Period, 110, true),
    key(Qt::Key_Comma, 110, true),
    key(Qt::Key_Slash, 111, true),
    run(Qt::Key_F1, Qt::Key_F24, 112),
    key(Qt::Key_NumLock, 144),
    key(Qt::Key_ScrollLock, 145),
    // Shifted digits.
    key(Qt::Key_ParenRight, 48),
    key(Qt::Key_Exclam, 49),
    key(Qt::Key_At, 50),
    key(Qt::Key_NumberSign, 51),
    key(Qt::Key_Dollar, 52),
    key(Qt::Key_Percent, 53),
    key(Qt::Key_AsciiCircum, 54),
    key(Qt::Key_Ampersand, 55),
    key(Qt::Key_Asterisk, 56),
    key(Qt::Key_ParenLeft, 57),
    // The keys beside the letters, each with its shifted symbol.
    key(Qt::Key_Semicolon, 186),
    key(Qt::Key_Colon, 186),
    key(Qt::Key_Equal, 187),
    key(Qt::Key_Plus, 187),
    key(Qt::Key_Comma, 188),
    key(Qt::Key_Less, 188),
    key(Qt::Key_Minus, 189),
    key(Qt::Key_Underscore, 189),
    key(Qt::Key_Period, 190),
    key(Qt::Key_Greater, 190),
    key(Qt::Key_Slash, 191),
    key(Qt::Key_Question, 191),
    key(Qt::Key_QuoteLeft, 192),
    key(Qt::Key_AsciiTilde, 192),
    key(Qt::Key_BracketLeft, 219),
    key(Qt::Key_BraceLeft, 219),
    key(Qt::Key_Backslash, 220),
    key(Qt::Key_Bar, 220),
    key(Qt::Key_BracketRight, 221),
    key(Qt::Key_BraceRight, 221),
    key(Qt::Key_Apostrophe, 222),
    key(Qt::Key_QuoteDbl, 222),
};

int lookUp(int qtKey, bool keypad) {
    for (const KeyRun& r : kKeys)
        if (r.keypad == keypad && qtKey >= r.first && qtKey <= r.last) return r.code + (qtKey - r.first);
    return -1;
}

}  // namespace

int virtualKeyCode(int qtKey, bool keypad) {
    const int code = lookUp(qtKey, keypad);
    if (code < 0 && keypad) return lookUp(qtKey, false);
    return code;
}

int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
    int16_t mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

int16_t buttonMask(Qt::MouseButtons buttons) {
    int16_t mask = 0;
    if (buttons & Qt::LeftButton) mask |= 1;
    if (buttons & Qt::RightButton) mask |= 2;
    if (buttons & Qt::MiddleButton) mask |= 4;
    return mask;
}

}  // namespace zk
