#pragma once
// Basic types and constants of the game's retained-mode 3D layer. Coordinates
// are left-handed with y up; vectors are 32-bit floats; angles are radians.

#include <memory>

namespace zk {

struct D3DVECTOR {
    float x = 0, y = 0, z = 0;
};

enum D3DRMCOMBINETYPE {
    D3DRMCOMBINE_REPLACE = 0,
    D3DRMCOMBINE_BEFORE = 1,  // in the frame's own axes, before its current transform
    D3DRMCOMBINE_AFTER = 2,   // in the parent's axes, after its current transform
};

enum D3DRMLIGHTTYPE {
    D3DRMLIGHT_AMBIENT = 0,
    D3DRMLIGHT_POINT = 1,
    D3DRMLIGHT_SPOT = 2,
    D3DRMLIGHT_DIRECTIONAL = 3,
};

enum D3DRMZBUFFERMODE { D3DRMZBUFFER_FROMPARENT = 0, D3DRMZBUFFER_ENABLE = 1, D3DRMZBUFFER_DISABLE = 2 };
enum D3DRMSORTMODE {
    D3DRMSORT_FROMPARENT = 0,
    D3DRMSORT_NONE = 1,
    D3DRMSORT_FRONTTOBACK = 2,
    D3DRMSORT_BACKTOFRONT = 3
};

// Load options of the .x loaders.
constexpr unsigned D3DRMLOAD_FROMFILE = 0;
constexpr unsigned D3DRMLOAD_INSTANCEBYREFERENCE = 0x100;

// Render quality: solid fill, lighting on, Gouraud shading.
constexpr unsigned D3DRMFILL_SOLID = 128;
constexpr unsigned D3DRMLIGHT_ON = 8;
constexpr unsigned D3DRMSHADE_GOURAUD = 1;
constexpr unsigned D3DRMRENDER_GOURAUD = D3DRMFILL_SOLID + D3DRMLIGHT_ON + D3DRMSHADE_GOURAUD;

// The objects of the layer. Every one is held by counted reference
// (std::shared_ptr); setting a field to nullptr releases it.
class IDirect3DRM2;
class IDirect3DRMFrame;
class IDirect3DRMLight;
class IDirect3DRMMeshBuilder;
class IDirect3DRMTexture;
class IDirect3DRMAnimationSet;
class IDirect3DRMDevice2;
class IDirect3DRMViewport;
class IDirectDrawClipper;

}  // namespace zk
