/*
 * Routes one input event to the window's matching Form_ handler, once the toolkit's tap has let it
 * through.
 */
#include "platform/window/input_tap.h"

#include "platform/window/window.h"

namespace zk {

void deliverinput(Window& window, const WindowInput& input) {
    // An empty tap tests false and is not called. A tap returning false ends delivery before the
    // handler.
    if (const InputTap& tap = window.toolkit().inputtap(); tap && !tap(window, input)) return;
    switch (input.kind) {
    case WindowInput::KeyDown: window.Form_KeyDown(input.code, input.shift); break;
    case WindowInput::KeyUp: window.Form_KeyUp(input.code, input.shift); break;
    case WindowInput::MouseDown: window.Form_MouseDown(input.code, input.shift, input.x, input.y); break;
    case WindowInput::MouseMove: window.Form_MouseMove(input.code, input.shift, input.x, input.y); break;
    case WindowInput::MouseUp: window.Form_MouseUp(input.code, input.shift, input.x, input.y); break;
    }
}

}  // namespace zk
