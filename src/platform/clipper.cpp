/*
 * Ties a window to the render device through a small holder: DirectDrawCreateClipper makes it
 * unbound, SetHWnd stores the window, and CreateDeviceFromClipper reads it.
 */
#include "platform/clipper.h"

#include "platform/errors.h"
#include "platform/window.h"

namespace zk {

std::shared_ptr<IDirectDrawClipper> DirectDrawCreateClipper(unsigned flags) {
    if (flags != 0) raise(ErrorKind::PlatformFailure, "DirectDrawCreateClipper takes no flags");
    return std::make_shared<IDirectDrawClipper>();
}

void IDirectDrawClipper::SetHWnd(unsigned flags, Window& window) {
    NativeWindow* native = window.native();
    if (!native || !native->nativeHandle())
        raise(ErrorKind::PlatformFailure, "the window has no client area on screen to draw on");
    SetHWnd(flags, static_cast<QWindow*>(native->nativeHandle()));
}

void IDirectDrawClipper::SetHWnd(unsigned flags, QWindow* window) {
    if (flags != 0) raise(ErrorKind::PlatformFailure, "SetHWnd takes no flags");
    if (!window) raise(ErrorKind::PlatformFailure, "SetHWnd needs a window");
    // Not owned: the pointer turns null once Qt destroys the window, and a later call replaces the
    // binding.
    window_ = window;
}

}  // namespace zk
