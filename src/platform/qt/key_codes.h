#pragma once
// Qt's keys, modifiers and mouse buttons in the terms the windows' handlers
// use: Windows virtual-key codes, the Shift mask (1 Shift, 2 Ctrl, 4 Alt) and
// the Button mask (1 left, 2 right, 4 middle).

#include <cstdint>

#include <Qt>

namespace zk {

// The virtual-key code of a Qt key, or -1 for a key that has none. keypad is
// true for keys of the numeric keypad (Qt::KeypadModifier).
int virtualKeyCode(int qtKey, bool keypad);

int16_t shiftMask(Qt::KeyboardModifiers modifiers);
int16_t buttonMask(Qt::MouseButtons buttons);

}  // namespace zk
