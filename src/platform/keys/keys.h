#pragma once
// The key codes every room speaks: Windows virtual-key codes, as the toolkit
// hands them to a window's key handlers and as the key table is indexed, and
// the masks of the mouse buttons and of Shift, Ctrl and Alt that come with a
// mouse or key event. The keyboard's keys become these codes in
// qt/key_codes.cpp, a gamepad's buttons and sticks in gamepad/gamepads.cpp;
// which key does what in the game is keys/key_table.h. A header alone, with
// nothing to include, so that every room may use it.

#include <cstdint>

namespace zk {

enum KeyCodes : int16_t {
    vbKeyBack = 8,  // Backspace
    vbKeyTab = 9,
    vbKeyClear = 12,  // keypad 5 with Num Lock off
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,  // Alt
    vbKeyPause = 19,
    vbKeyCapital = 20,  // Caps Lock
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeySelect = 41,
    vbKeyPrint = 42,
    vbKeyExecute = 43,
    vbKeySnapshot = 44,  // Print Screen
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyHelp = 47,
    // The digits 0 to 9 and the letters A to Z are their ASCII codes.
    vbKey0 = 48,
    vbKey1 = 49,
    vbKey2 = 50,
    vbKey3 = 51,
    vbKey4 = 52,
    vbKey5 = 53,
    vbKey6 = 54,
    vbKey7 = 55,
    vbKey8 = 56,
    vbKey9 = 57,
    vbKeyA = 65,
    vbKeyG = 71,
    vbKeyL = 76,
    vbKeyM = 77,
    vbKeyN = 78,
    vbKeyP = 80,
    vbKeyR = 82,
    vbKeyT = 84,
    vbKeyV = 86,
    vbKeyZ = 90,
    vbKeyLeftWindows = 91,
    vbKeyRightWindows = 92,
    vbKeyApplications = 93,  // the menu key
    vbKeySleep = 95,
    // The keypad's digits with Num Lock on, then its signs.
    vbKeyNumpad0 = 96,
    vbKeyNumpad9 = 105,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    // F1 to F24 follow one another.
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF11 = 122,
    vbKeyF24 = 135,
    vbKeyNumlock = 144,
    vbKeyScrollLock = 145,
    // The keys beside the letters, named after their symbols on the US layout.
    vbKeySemicolon = 186,     // ; and :
    vbKeyEquals = 187,        // = and +
    vbKeyComma = 188,         // , and <
    vbKeyMinus = 189,         // - and _
    vbKeyPeriod = 190,        // . and >
    vbKeySlash = 191,         // / and ?
    vbKeyBackQuote = 192,     // ` and ~
    vbKeyLeftBracket = 219,   // [ and {
    vbKeyBackslash = 220,     // \ and |
    vbKeyRightBracket = 221,  // ] and }
    vbKeyQuote = 222,         // ' and "
};

// The mouse buttons, as a mask: the button pressed or released, or all the
// buttons held during a move.
enum MouseButtons : int16_t {
    vbLeftButton = 1,
    vbRightButton = 2,
    vbMiddleButton = 4,
};

// The modifier keys held with a key or mouse event, as a mask.
enum ShiftMasks : int16_t {
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4,
};

}  // namespace zk
