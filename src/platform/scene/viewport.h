#pragma once
// A viewport: a rectangle of a device's image, showing the scene as a camera
// frame sees it. The camera looks along its +z axis with +y up and +x to the
// right (left-handed), in perspective between the front and back planes.

#include <memory>

#include <glm/mat4x4.hpp>

#include "platform/scene/d3drm_types.h"
#include "platform/scene/render_driver.h"

namespace zk {

class IDirect3DRMViewport {
public:
    // Made by IDirect3DRM2::CreateViewport. Raises when the rectangle does not
    // lie within the device's image.
    IDirect3DRMViewport(std::shared_ptr<IDirect3DRMDevice2> device, std::shared_ptr<IDirect3DRMFrame> camera, int x,
                        int y, int width, int height);

    // Nothing farther from the camera than back is drawn; back must lie beyond
    // the front plane.
    void SetBack(float back);
    float GetBack() const { return back_; }
    float GetField() const { return field_; }

    // Moves the viewport to another rectangle of the device's image.
    void Configure(int x, int y, int width, int height);
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // Clears the viewport's rectangle to the background colour of the
    // camera's scene, and its depth to the farthest.
    void Clear();
    // Draws scene, lit by its lights, over what is in the rectangle.
    void Render(IDirect3DRMFrame* scene);

    // Camera space to clip space.
    glm::mat4 projection() const;

private:
    ImageRect rect() const;
    void checkRect(int x, int y, int width, int height) const;

    std::shared_ptr<IDirect3DRMDevice2> device_;
    std::shared_ptr<IDirect3DRMFrame> camera_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    // The classic retained-mode defaults: front plane at 1.0, back plane at
    // 100.0, and a field of 0.5 (at distance 1 the view reaches 0.5 from its
    // centre to its top and bottom edges, and width/height times that to its
    // left and right edges).
    float front_ = 1.0f;
    float back_ = 100.0f;
    float field_ = 0.5f;
};

}  // namespace zk
