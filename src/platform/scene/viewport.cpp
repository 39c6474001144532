#include "platform/scene/viewport.h"

#include "platform/runtime/errors.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"

namespace zk {

std::shared_ptr<IDirect3DRMViewport> IDirect3DRM2::CreateViewport(IDirect3DRMDevice2* device, IDirect3DRMFrame* camera,
                                                                  int x, int y, int width, int height) {
    if (!device || !camera)
        raise(ErrorKind::PlatformFailure, errortext("errors", "CreateViewport needs a device and a camera"));
    return std::make_shared<IDirect3DRMViewport>(device->shared_from_this(), camera->shared_from_this(), x, y, width,
                                                 height);
}

IDirect3DRMViewport::IDirect3DRMViewport(std::shared_ptr<IDirect3DRMDevice2> device,
                                         std::shared_ptr<IDirect3DRMFrame> camera, int x, int y, int width, int height)
    : device_(std::move(device)), camera_(std::move(camera)) {
    Configure(x, y, width, height);
}

void IDirect3DRMViewport::checkRect(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > device_->GetWidth() - width ||
        y > device_->GetHeight() - height)
        raise(ErrorKind::PlatformFailure, errortext("errors", "the viewport does not fit the device"));
}

void IDirect3DRMViewport::Configure(int x, int y, int width, int height) {
    checkRect(x, y, width, height);
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void IDirect3DRMViewport::SetBack(float back) {
    if (!(back > front_))
        raise(ErrorKind::PlatformFailure, errortext("errors", "the back plane must lie beyond the front plane"));
    back_ = back;
}

// Camera space is left-handed like OpenGL's clip space (+x right, +y up, +z
// away from the eye), so the mapping needs no mirror: a point on the camera's
// +z axis lands at the centre of the viewport, and faces keep their winding.
// Depth runs from -1 at the front plane to +1 at the back plane.
glm::mat4 IDirect3DRMViewport::projection() const {
    const float aspect = float(width_) / float(height_);
    const float n = front_, f = back_;
    glm::mat4 m(0.0f);
    m[0][0] = 1.0f / (field_ * aspect);
    m[1][1] = 1.0f / field_;
    m[2][2] = (f + n) / (f - n);
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * f * n / (f - n);
    return m;
}

ImageRect IDirect3DRMViewport::rect() const { return {x_, y_, width_, height_}; }

void IDirect3DRMViewport::Clear() {
    IDirect3DRMFrame* root = camera_.get();
    while (auto parent = root->GetParent()) root = parent.get();
    device_->driver().clear(rect(), root->sceneBackground());
}

void IDirect3DRMViewport::Render(IDirect3DRMFrame* scene) {
    if (!scene) raise(ErrorKind::PlatformFailure, errortext("errors", "Render needs a frame"));
    device_->driver().render(*scene, *camera_, projection(), rect(), scene->zbufferMode() != D3DRMZBUFFER_DISABLE);
}

}  // namespace zk
