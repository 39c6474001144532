/*
 * Hands positions straight to the attached native side and keeps none, so a headless Move has no
 * effect.
 */
#include "platform/window/control.h"

#include "platform/window/window.h"

namespace zk {

Control::~Control() = default;

NativeWindow* Control::nativeWindowOf(Window& form) { return form.nativeWindow(); }

void Control::Move(int Left, int Top, int Width, int Height) {
    if (native_) native_->move(Left, Top, Width, Height);
}

}  // namespace zk
