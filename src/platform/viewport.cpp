#include "platform/viewport.h"

#include <algorithm>

#include <QOpenGLExtraFunctions>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/frame.h"
#include "platform/gl_scene_renderer.h"
#include "platform/renderer.h"

namespace zk {

std::shared_ptr<IDirect3DRMViewport> IDirect3DRM2::CreateViewport(IDirect3DRMDevice2* device,
                                                                  IDirect3DRMFrame* camera, int x, int y,
                                                                  int width, int height) {
    if (!device || !camera) raise(ErrorKind::PlatformFailure, "CreateViewport needs a device and a camera");
    return std::make_shared<IDirect3DRMViewport>(device->shared_from_this(), camera->shared_from_this(), x, y,
                                                 width, height);
}

IDirect3DRMViewport::IDirect3DRMViewport(std::shared_ptr<IDirect3DRMDevice2> device,
                                         std::shared_ptr<IDirect3DRMFrame> camera, int x, int y, int width,
                                         int height)
    : device_(std::move(device)), camera_(std::move(camera)) {
    Configure(x, y, width, height);
}

void IDirect3DRMViewport::checkRect(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > device_->GetWidth() - width ||
        y > device_->GetHeight() - height)
        raise(ErrorKind::PlatformFailure, "the viewport does not fit the device");
}

void IDirect3DRMViewport::Configure(int x, int y, int width, int height) {
    checkRect(x, y, width, height);
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

void IDirect3DRMViewport::SetBack(float back) {
    if (!(back > front_)) raise(ErrorKind::PlatformFailure, "the back plane must lie beyond the front plane");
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

void IDirect3DRMViewport::target() {
    device_->beginDrawing();
    QOpenGLExtraFunctions& gl = device_->gl();
    const QRect rect(x_, y_, width_, height_);
    const QRect viewport = device_->framebufferRect(rect);
    gl.glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    // The projection still covers the whole rectangle; the scissor only spares
    // the pixels that the window cuts off.
    const QRect shown = device_->framebufferRect(rect.intersected(device_->visibleRect()));
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(shown.x(), shown.y(), std::max(shown.width(), 0), std::max(shown.height(), 0));
}

void IDirect3DRMViewport::Clear() {
    target();
    // A viewport over the whole image clears all of it, parts cut off
    // included: drivers clear a whole buffer at once, while a scissored part
    // is filled pixel by pixel, which costs far more (Mesa's llvmpipe).
    if (x_ == 0 && y_ == 0 && width_ == device_->GetWidth() && height_ == device_->GetHeight())
        device_->gl().glDisable(GL_SCISSOR_TEST);
    IDirect3DRMFrame* root = camera_.get();
    while (auto parent = root->GetParent()) root = parent.get();
    // The background is 0x00RRGGBB.
    const uint32_t background = root->sceneBackground();
    QOpenGLExtraFunctions& gl = device_->gl();
    gl.glClearColor(float((background >> 16) & 0xff) / 255.0f, float((background >> 8) & 0xff) / 255.0f,
                    float(background & 0xff) / 255.0f, 1.0f);
    gl.glClearDepthf(1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void IDirect3DRMViewport::Render(IDirect3DRMFrame* scene) {
    if (!scene) raise(ErrorKind::PlatformFailure, "Render needs a frame");
    target();
    QOpenGLExtraFunctions& gl = device_->gl();
    if (scene->zbufferMode() == D3DRMZBUFFER_DISABLE)
        gl.glDisable(GL_DEPTH_TEST);
    else
        gl.glEnable(GL_DEPTH_TEST);
    device_->sceneRenderer().draw(*scene, *camera_, projection());
}

}  // namespace zk
