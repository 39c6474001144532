/*
 * Opens a render device on the surface of a clipper, which must therefore have had its SetHWnd
 * call first. The surface supplies the driver that the device draws and presents with.
 */
#include "platform/scene/device.h"

#include "platform/runtime/errors.h"
#include "platform/scene/clipper.h"
#include "platform/scene/renderer.h"

namespace zk {

std::shared_ptr<IDirect3DRMDevice2> IDirect3DRM2::CreateDeviceFromClipper(IDirectDrawClipper* clipper, const void* guid,
                                                                          int width, int height) {
    if (!clipper) raise(ErrorKind::PlatformFailure, errortext("errors", "CreateDeviceFromClipper needs a clipper"));
    // One driver, the default one.
    if (guid) raise(ErrorKind::PlatformFailure, errortext("errors", "no such render driver"));
    // An unbound clipper gives nullptr here, which the constructor refuses.
    return std::make_shared<IDirect3DRMDevice2>(clipper->surface(), width, height);
}

IDirect3DRMDevice2::IDirect3DRMDevice2(RenderSurface* surface, int width, int height) : width_(width), height_(height) {
    if (!surface) raise(ErrorKind::PlatformFailure, errortext("errors", "the clipper is bound to no window"));
    if (width <= 0 || height <= 0)
        raise(ErrorKind::PlatformFailure, errortext("errors", "a device needs a width and a height"));
    // The device owns the driver from here on but keeps no hold on the surface.
    driver_ = surface->openDriver(width, height);
}

}  // namespace zk
