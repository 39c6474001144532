/*
 * Offers each input to the one tap shared by the whole program, then picks the window's handler by
 * kind.
 */
#include "platform/window/input_tap.h"

#include "platform/window/window.h"

namespace zk {

namespace {
// Built on first use, so a tap can be set even while other static objects are being initialised.
std::function<bool(Window&, const WindowInput&)>& tap() {
    static std::function<bool(Window&, const WindowInput&)> current;
    return current;
}
}  // namespace

void deliverinput(Window& window, const WindowInput& input) {
    // An empty tap skips the call and lets input pass; false from a tap ends delivery here.
    if (const auto& t = tap(); t && !t(window, input)) return;
    switch (input.kind) {
    case WindowInput::KeyDown: window.Form_KeyDown(input.code, input.shift); break;
    case WindowInput::KeyUp: window.Form_KeyUp(input.code, input.shift); break;
    case WindowInput::MouseDown: window.Form_MouseDown(input.code, input.shift, input.x, input.y); break;
    case WindowInput::MouseMove: window.Form_MouseMove(input.code, input.shift, input.x, input.y); break;
    case WindowInput::MouseUp: window.Form_MouseUp(input.code, input.shift, input.x, input.y); break;
    }
}

void setinputtap(std::function<bool(Window&, const WindowInput&)> t) { tap() = std::move(t); }

}  // namespace zk
