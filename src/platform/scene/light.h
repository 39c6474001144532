#pragma once
// A light. An ambient light reaches every surface; a directional light shines
// along the z axis of the frame it is attached to.

#include "platform/scene/d3drm_types.h"

namespace zk {

class IDirect3DRMLight {
public:
    IDirect3DRMLight(D3DRMLIGHTTYPE type, float red, float green, float blue)
        : type_(type), red_(red), green_(green), blue_(blue) {}

    D3DRMLIGHTTYPE type() const { return type_; }
    float red() const { return red_; }
    float green() const { return green_; }
    float blue() const { return blue_; }

private:
    D3DRMLIGHTTYPE type_;
    float red_, green_, blue_;
};

}  // namespace zk
