#pragma once
// The way every key and mouse event reaches a window's handlers. The toolkit
// delivers through deliverinput; the tap of the window's toolkit
// (Toolkit::inputtap) sees each event first and may hold it back: the run
// recorder notes what the game window received, and a replay shown in the
// window keeps the player's own input out of the game.

#include <cstdint>
#include <functional>

namespace zk {

class Window;

struct WindowInput {
    enum Kind { KeyDown, KeyUp, MouseDown, MouseMove, MouseUp };
    Kind kind = KeyDown;
    int16_t code = 0;    // keys: the key code; mouse: the button mask
    int16_t shift = 0;   // the shift mask
    float x = 0, y = 0;  // mouse: the position, in the window's scale units
};

// A tap: true lets the event through to the handler. An empty function lets
// everything through.
using InputTap = std::function<bool(Window&, const WindowInput&)>;

// Runs window's handler of input, unless its toolkit's tap holds it back.
void deliverinput(Window& window, const WindowInput& input);

}  // namespace zk
