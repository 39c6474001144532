#include "platform/qt/key_codes.h"

#include <array>

#include "platform/keys/keys.h"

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

// The runs below: Qt's keys and the codes follow one another alike.
static_assert(Qt::Key_9 - Qt::Key_0 == vbKey9 - vbKey0 && Qt::Key_9 - Qt::Key_0 == vbKeyNumpad9 - vbKeyNumpad0);
static_assert(Qt::Key_Z - Qt::Key_A == vbKeyZ - vbKeyA);
static_assert(Qt::Key_F24 - Qt::Key_F1 == vbKeyF24 - vbKeyF1);

// Punctuation follows the US layout: a key and its shifted symbol share the
// code of the key, so that a key is released with the code it was pressed
// with even when Shift is let go first.
constexpr KeyRun kKeys[] = {
    key(Qt::Key_Backspace, vbKeyBack),
    key(Qt::Key_Tab, vbKeyTab),
    key(Qt::Key_Backtab, vbKeyTab),
    key(Qt::Key_Clear, vbKeyClear),
    key(Qt::Key_Return, vbKeyReturn),
    key(Qt::Key_Enter, vbKeyReturn),
    key(Qt::Key_Shift, vbKeyShift),
    key(Qt::Key_Control, vbKeyControl),
    key(Qt::Key_Alt, vbKeyMenu),
    key(Qt::Key_AltGr, vbKeyMenu),
    key(Qt::Key_Pause, vbKeyPause),
    key(Qt::Key_CapsLock, vbKeyCapital),
    key(Qt::Key_Escape, vbKeyEscape),
    key(Qt::Key_Space, vbKeySpace),
    key(Qt::Key_PageUp, vbKeyPageUp),
    key(Qt::Key_PageDown, vbKeyPageDown),
    key(Qt::Key_End, vbKeyEnd),
    key(Qt::Key_Home, vbKeyHome),
    key(Qt::Key_Left, vbKeyLeft),
    key(Qt::Key_Up, vbKeyUp),
    key(Qt::Key_Right, vbKeyRight),
    key(Qt::Key_Down, vbKeyDown),
    key(Qt::Key_Select, vbKeySelect),
    key(Qt::Key_Printer, vbKeyPrint),
    key(Qt::Key_Execute, vbKeyExecute),
    key(Qt::Key_Print, vbKeySnapshot),
    key(Qt::Key_SysReq, vbKeySnapshot),
    key(Qt::Key_Insert, vbKeyInsert),
    key(Qt::Key_Delete, vbKeyDelete),
    key(Qt::Key_Help, vbKeyHelp),
    run(Qt::Key_0, Qt::Key_9, vbKey0),
    run(Qt::Key_A, Qt::Key_Z, vbKeyA),
    key(Qt::Key_Meta, vbKeyLeftWindows),
    key(Qt::Key_Super_L, vbKeyLeftWindows),
    key(Qt::Key_Super_R, vbKeyRightWindows),
    key(Qt::Key_Menu, vbKeyApplications),
    key(Qt::Key_Sleep, vbKeySleep),
    run(Qt::Key_0, Qt::Key_9, vbKeyNumpad0, true),
    key(Qt::Key_Asterisk, vbKeyMultiply, true),
    key(Qt::Key_Plus, vbKeyAdd, true),
    key(Qt::Key_Minus, vbKeySubtract, true),
    key(Qt::Key_Period, vbKeyDecimal, true),
    key(Qt::Key_Comma, vbKeyDecimal, true),
    key(Qt::Key_Slash, vbKeyDivide, true),
    run(Qt::Key_F1, Qt::Key_F24, vbKeyF1),
    key(Qt::Key_NumLock, vbKeyNumlock),
    key(Qt::Key_ScrollLock, vbKeyScrollLock),
    // Shifted digits.
    key(Qt::Key_ParenRight, vbKey0),
    key(Qt::Key_Exclam, vbKey1),
    key(Qt::Key_At, vbKey2),
    key(Qt::Key_NumberSign, vbKey3),
    key(Qt::Key_Dollar, vbKey4),
    key(Qt::Key_Percent, vbKey5),
    key(Qt::Key_AsciiCircum, vbKey6),
    key(Qt::Key_Ampersand, vbKey7),
    key(Qt::Key_Asterisk, vbKey8),
    key(Qt::Key_ParenLeft, vbKey9),
    // The keys beside the letters, each with its shifted symbol.
    key(Qt::Key_Semicolon, vbKeySemicolon),
    key(Qt::Key_Colon, vbKeySemicolon),
    key(Qt::Key_Equal, vbKeyEquals),
    key(Qt::Key_Plus, vbKeyEquals),
    key(Qt::Key_Comma, vbKeyComma),
    key(Qt::Key_Less, vbKeyComma),
    key(Qt::Key_Minus, vbKeyMinus),
    key(Qt::Key_Underscore, vbKeyMinus),
    key(Qt::Key_Period, vbKeyPeriod),
    key(Qt::Key_Greater, vbKeyPeriod),
    key(Qt::Key_Slash, vbKeySlash),
    key(Qt::Key_Question, vbKeySlash),
    key(Qt::Key_QuoteLeft, vbKeyBackQuote),
    key(Qt::Key_AsciiTilde, vbKeyBackQuote),
    key(Qt::Key_BracketLeft, vbKeyLeftBracket),
    key(Qt::Key_BraceLeft, vbKeyLeftBracket),
    key(Qt::Key_Backslash, vbKeyBackslash),
    key(Qt::Key_Bar, vbKeyBackslash),
    key(Qt::Key_BracketRight, vbKeyRightBracket),
    key(Qt::Key_BraceRight, vbKeyRightBracket),
    key(Qt::Key_Apostrophe, vbKeyQuote),
    key(Qt::Key_QuoteDbl, vbKeyQuote),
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
    if (modifiers & Qt::ShiftModifier) mask |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= vbAltMask;
    return mask;
}

int16_t buttonMask(Qt::MouseButtons buttons) {
    int16_t mask = 0;
    if (buttons & Qt::LeftButton) mask |= vbLeftButton;
    if (buttons & Qt::RightButton) mask |= vbRightButton;
    if (buttons & Qt::MiddleButton) mask |= vbMiddleButton;
    return mask;
}

}  // namespace zk
