// Qt keys to virtual-key codes, and the Shift and Button masks.
#include <gtest/gtest.h>

#include "platform/keys/keys.h"
#include "platform/qt/key_codes.h"

namespace zk::test {
namespace {

// One row of the table: what Qt reports for a key, and the code expected for it.
struct KeyCase {
    // A plain int rather than Qt::Key, so that a row can also hold 0, which is no Qt key.
    int qtKey;
    // Part of the input, since Qt gives a keypad key and its main-block twin the same key value.
    bool keypad;
    // -1 means that the key has no code.
    int code;
};

// GoogleTest finds this by its name and argument type, and shows a row with it instead of raw
// bytes. The keypad's Left prints as "0x1000012 keypad -> 37"; the switch back to std::dec keeps
// the code decimal and the stream out of hex for whatever is printed next.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "0x" << std::hex << c.qtKey << (c.keypad ? " keypad" : "") << " -> " << std::dec << c.code;
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// Runs once per row, so one wrong key doesn't hide the others.
TEST_P(KeyTable, GivesTheVirtualKeyCode) {
    const KeyCase& c = GetParam();
    // The flag can change the answer for one and the same key: Key_Asterisk is 106 on the keypad,
    // but '8' (56) on the main block, where it is Shift with the 8 key.
    EXPECT_EQ(virtualKeyCode(c.qtKey, c.keypad), c.code) << "Qt key 0x" << std::hex << c.qtKey;
}

// Without a name generator the tests are numbered by position, so a row put in the middle
// renumbers those after it. Some keys appear twice on purpose: F1, Backspace and Escape are
// checked against the vbKey constants and against 112, 8 and 27, which ties those constants to
// their numbers.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        // The keys the game reads.
        KeyCase{Qt::Key_Shift, false, 16}, KeyCase{Qt::Key_Escape, false, 27}, KeyCase{Qt::Key_Space, false, 32},
        KeyCase{Qt::Key_Left, false, 37}, KeyCase{Qt::Key_Up, false, 38}, KeyCase{Qt::Key_Right, false, 39},
        KeyCase{Qt::Key_Down, false, 40},
        // The keys of the game's on/off switches and of restart, given by name.
        KeyCase{Qt::Key_F1, false, vbKeyF1}, KeyCase{Qt::Key_F2, false, vbKeyF2}, KeyCase{Qt::Key_F3, false, vbKeyF3},
        KeyCase{Qt::Key_F4, false, vbKeyF4}, KeyCase{Qt::Key_F5, false, vbKeyF5}, KeyCase{Qt::Key_F11, false, vbKeyF11},
        KeyCase{Qt::Key_R, false, vbKeyR}, KeyCase{Qt::Key_T, false, vbKeyT}, KeyCase{Qt::Key_G, false, vbKeyG},
        KeyCase{Qt::Key_Backspace, false, vbKeyBack}, KeyCase{Qt::Key_Escape, false, vbKeyEscape},
        // Editing and modifier keys.
        KeyCase{Qt::Key_Backspace, false, 8}, KeyCase{Qt::Key_Tab, false, 9}, KeyCase{Qt::Key_Backtab, false, 9},
        KeyCase{Qt::Key_Return, false, 13}, KeyCase{Qt::Key_Control, false, 17}, KeyCase{Qt::Key_Alt, false, 18},
        KeyCase{Qt::Key_Pause, false, 19}, KeyCase{Qt::Key_CapsLock, false, 20}, KeyCase{Qt::Key_PageUp, false, 33},
        KeyCase{Qt::Key_PageDown, false, 34}, KeyCase{Qt::Key_End, false, 35}, KeyCase{Qt::Key_Home, false, 36},
        KeyCase{Qt::Key_Print, false, 44}, KeyCase{Qt::Key_Insert, false, 45}, KeyCase{Qt::Key_Delete, false, 46},
        KeyCase{Qt::Key_Meta, false, 91}, KeyCase{Qt::Key_Menu, false, 93}, KeyCase{Qt::Key_NumLock, false, 144},
        KeyCase{Qt::Key_ScrollLock, false, 145},
        // Letters and digits are their upper-case ASCII codes.
        KeyCase{Qt::Key_A, false, 'A'}, KeyCase{Qt::Key_M, false, 'M'}, KeyCase{Qt::Key_Z, false, 'Z'},
        KeyCase{Qt::Key_0, false, '0'}, KeyCase{Qt::Key_9, false, '9'},
        // Function keys.
        KeyCase{Qt::Key_F1, false, 112}, KeyCase{Qt::Key_F12, false, 123}, KeyCase{Qt::Key_F24, false, 135},
        // The keypad with Num Lock on, and with it off (the keys of the other
        // meaning), and its Enter.
        KeyCase{Qt::Key_0, true, 96}, KeyCase{Qt::Key_9, true, 105}, KeyCase{Qt::Key_Asterisk, true, 106},
        KeyCase{Qt::Key_Plus, true, 107}, KeyCase{Qt::Key_Minus, true, 109}, KeyCase{Qt::Key_Period, true, 110},
        KeyCase{Qt::Key_Comma, true, 110}, KeyCase{Qt::Key_Slash, true, 111}, KeyCase{Qt::Key_Left, true, 37},
        KeyCase{Qt::Key_Up, true, 38}, KeyCase{Qt::Key_Home, true, 36}, KeyCase{Qt::Key_Clear, true, 12},
        KeyCase{Qt::Key_Insert, true, 45}, KeyCase{Qt::Key_Enter, true, 13},
        // A digit's shifted symbol keeps the digit's code, punctuation that of
        // its key on the US layout.
        KeyCase{Qt::Key_Exclam, false, '1'}, KeyCase{Qt::Key_ParenRight, false, '0'},
        KeyCase{Qt::Key_Asterisk, false, '8'}, KeyCase{Qt::Key_Plus, false, 187}, KeyCase{Qt::Key_Minus, false, 189},
        KeyCase{Qt::Key_Underscore, false, 189}, KeyCase{Qt::Key_Comma, false, 188},
        KeyCase{Qt::Key_Period, false, 190}, KeyCase{Qt::Key_Slash, false, 191}, KeyCase{Qt::Key_Question, false, 191},
        KeyCase{Qt::Key_Semicolon, false, 186}, KeyCase{Qt::Key_QuoteLeft, false, 192},
        KeyCase{Qt::Key_BracketLeft, false, 219}, KeyCase{Qt::Key_Backslash, false, 220},
        KeyCase{Qt::Key_BracketRight, false, 221}, KeyCase{Qt::Key_Apostrophe, false, 222},
        KeyCase{Qt::Key_QuoteDbl, false, 222},
        // Keys with no code are dropped.
        KeyCase{Qt::Key_unknown, false, -1}, KeyCase{0, false, -1}, KeyCase{Qt::Key_VolumeUp, false, -1},
        KeyCase{Qt::Key_Launch0, false, -1}, KeyCase{Qt::Key_Adiaeresis, false, -1},
        KeyCase{Qt::Key_Dead_Acute, false, -1}));

TEST(KeyTable, EveryCodeFitsTheHandlersRange) {
    // Tries each value below 0x10000, then one in every 0x1000 up to Qt::Key_unknown's range,
    // about 74,000 keys instead of 33 million. Qt's special keys start at 0x01000000, which the
    // wide steps land on; the ones just after it, such as the arrows, are covered by the table
    // above.
    for (int key = 0; key <= 0x01ffffff; key += key < 0x10000 ? 1 : 0x1000)
        for (bool keypad : {false, true}) {
            const int code = virtualKeyCode(key, keypad);
            // 0 is refused as well, which leaves -1 as the one answer for a key without a code.
            // ASSERT stops at the first bad key instead of reporting thousands.
            ASSERT_TRUE(code == -1 || (code >= 1 && code <= 255)) << key;
        }
}

TEST(ShiftMask, IsShiftCtrlAlt) {
    // Qt's modifier flags are high bits (ShiftModifier is 0x02000000), so each has to be
    // translated; a cast to the handlers' 16-bit argument would lose them.
    EXPECT_EQ(shiftMask(Qt::NoModifier), 0);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftMask(Qt::ControlModifier), 2);
    EXPECT_EQ(shiftMask(Qt::AltModifier), 4);
    // The bits add up, 1 + 2 + 4 = 7, and the keypad flag adds nothing.
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
}

TEST(ButtonMask, IsLeftRightMiddle) {
    EXPECT_EQ(buttonMask(Qt::NoButton), 0);
    EXPECT_EQ(buttonMask(Qt::LeftButton), 1);
    EXPECT_EQ(buttonMask(Qt::RightButton), 2);
    EXPECT_EQ(buttonMask(Qt::MiddleButton), 4);
    // Buttons held together combine: 1 + 2 = 3.
    EXPECT_EQ(buttonMask(Qt::LeftButton | Qt::RightButton), 3);
    // Qt's own value for this button is 8. It has no bit in the mask, so it counts as no button
    // rather than passing through.
    EXPECT_EQ(buttonMask(Qt::BackButton), 0);
}

}  // namespace
}  // namespace zk::test
