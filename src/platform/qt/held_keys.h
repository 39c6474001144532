#pragma once
// Who holds which key of a window: the keyboard, the gamepads, or both. Every
// press goes to the window's handlers (the keyboard's auto-repeat is presses
// too), but a key goes up for them only once the last holder lets go, so the
// game cannot tell a pad from a keyboard.

#include <cstdint>
#include <map>
#include <vector>

namespace zk {

enum class KeySource : uint8_t { Keyboard = 1, Gamepad = 2 };

class HeldKeys {
public:
    void press(int code, KeySource source);
    // True when no other source holds the key any more: the release is the
    // window's. A release of a key never recorded as held is the window's too.
    bool release(int code, KeySource source);
    // Every key held, by anyone; none is held afterwards.
    std::vector<int> releaseAll();

private:
    std::map<int, uint8_t> holders_;
};

}  // namespace zk
