#pragma once
// The key codes every room speaks: Windows virtual-key codes, as the toolkit
// hands them to a window's key handlers and as the key table is indexed. The
// keyboard's keys become these in qt/key_codes.cpp, a gamepad's buttons and
// sticks in gamepad/gamepads.cpp. A header alone, with nothing to include, so
// that every room may use it.

#include <cstdint>

namespace zk {

enum KeyCodes : int16_t {
    vbKeyBack = 8,  // Backspace
    vbKeyShift = 16,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyG = 71,
    vbKeyR = 82,
    vbKeyT = 84,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF11 = 122,
};

// The key a gamepad's Start button stands for: restarting the level.
constexpr int16_t kPadStartKey = vbKeyR;

}  // namespace zk
