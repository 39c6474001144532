/*
 * Creates clippers unbound and binds them to a drawing surface. The window overload of SetHWnd
 * finds the surface and passes it to the other overload, which checks the flags and stores it in
 * place of an earlier one.
 */
#include "platform/scene/clipper.h"

#include "platform/runtime/errors.h"
#include "platform/scene/null_render_driver.h"
#include "platform/window/window.h"

namespace zk {

std::shared_ptr<IDirectDrawClipper> DirectDrawCreateClipper(unsigned flags) {
    if (flags != 0) raise(ErrorKind::PlatformFailure, errortext("errors", "DirectDrawCreateClipper takes no flags"));
    return std::make_shared<IDirectDrawClipper>();
}

void IDirectDrawClipper::SetHWnd(unsigned flags, Window& window) {
    NativeWindow* native = window.native();
    // The null surface is only for a window without a native one; a native window that returns no
    // surface is an error.
    std::shared_ptr<RenderSurface> surface = native ? native->renderSurface() : std::make_shared<NullRenderSurface>();
    if (!surface)
        raise(ErrorKind::PlatformFailure, errortext("errors", "the window has no client area on screen to draw on"));
    SetHWnd(flags, std::move(surface));
}

void IDirectDrawClipper::SetHWnd(unsigned flags, std::shared_ptr<RenderSurface> surface) {
    if (flags != 0) raise(ErrorKind::PlatformFailure, errortext("errors", "SetHWnd takes no flags"));
    if (!surface) raise(ErrorKind::PlatformFailure, errortext("errors", "SetHWnd needs a window"));
    surface_ = std::move(surface);
}

}  // namespace zk
