#pragma once
// What is drawn and moved on top of a scene to help the eye, beyond what its
// frames hold: a floor grid on the ground plane lit round Zeffik, a soft
// shadow disc and a landing ring lying on level surfaces, a view other than
// the camera frame's own pose, and words over the picture. The root frame
// carries one; by default it draws and moves nothing.
// Positions are in the root's axes.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/d3drm_types.h"
#include "platform/scene/screen_text.h"

namespace zk {

// A frame whose meshes are drawn see-through, at opacity (0 to 1), blended
// over whatever lies behind them.
struct FadedFrame {
    const IDirect3DRMFrame* frame = nullptr;
    float opacity = 1.0f;
};

// A frame's meshes drawn a second time, elsewhere and see-through: a second
// Zeffik that only shows where a play goes. toWorld places the frame (its
// axes to the root's, as its own world transform would), opacity (0 to 1)
// blends it over whatever lies behind it.
struct FigureCopy {
    const IDirect3DRMFrame* frame = nullptr;
    glm::mat4 toWorld{1.0f};
    float opacity = 1.0f;
};

// A box drawn as its twelve edges, over everything: the level maker's cursor
// and the places it marks. Its centre and half its size along x, y and z,
// and its colour (red, green, blue, opacity, each 0 to 1).
struct WireBox {
    glm::vec3 centre{0.0f};
    glm::vec3 half{0.0f};
    glm::vec4 colour{1.0f};
};

struct SceneOverlay {
    // Which parts are on.
    bool shadow = false;
    bool floor = false;
    bool follow = false;
    // The view from behind Zeffik: the view is drawn from pose, and mouse
    // drags turn and move it instead of the camera frame.
    bool behind = false;
    // The ring where Zeffik lands while he is in the air, and the fainter one
    // where a jump pressed now would land him.
    bool marker = false;
    bool aim = false;

    // The shadow: a disc on the plane y = centre.y, darkest in its middle
    // (darkness 0 to 1) and fading out at its rim.
    glm::vec3 shadowCentre{0.0f};
    float shadowRadius = 0.0f;
    float shadowDarkness = 0.0f;

    // The landing ring: a ring on the plane y = centre.y, as strong as
    // markerStrength (0 to 1, 0 draws nothing).
    glm::vec3 markerCentre{0.0f};
    float markerRadius = 0.0f;
    float markerStrength = 0.0f;
    // In the warning colour: the jump ends with Zeffik sunk in a block.
    bool markerWarning = false;

    // The surfaces the shadow and the ring may lie on: the tops of the
    // blocks as drawn, (x, top y, z, half width) each, and the floor
    // everywhere. A disc shows only where one of them is, at its height.
    std::vector<glm::vec4> tops;

    // The floor: lines on y = 0 at offset + k * cell along x and along z,
    // fading out with the distance from the eye, and reaching farther over
    // floorArea (x0, z0, x1, z1), fading out toward its rim; under them a
    // pool of light round floorLight.
    float floorCell = 300.0f;
    float floorOffset = 150.0f;
    glm::vec4 floorArea{0.0f};
    glm::vec3 floorLight{0.0f};

    // The view is the camera frame's pose moved by this, unless posed.
    glm::vec3 viewShift{0.0f};
    // When posed, the view is drawn from pose (the view's own axes to the
    // root's) instead.
    bool posed = false;
    glm::mat4 pose{1.0f};

    // Frames drawn see-through (a block between the view and Zeffik); the
    // others are drawn as their materials say.
    std::vector<FadedFrame> faded;

    // Frames drawn once more, see-through, where a copy says.
    std::vector<FigureCopy> copies;

    // Mouse drags made while the view from behind is on, in points, not yet
    // taken: x and y of the right button's, and of the left button's.
    glm::vec2 orbitDrag{0.0f};
    glm::vec2 moveDrag{0.0f};

    // Wire boxes, drawn last of all.
    std::vector<WireBox> boxes;

    // Captions and the help panel over the picture.
    ScreenText text;
};

// The pose the scene is drawn from, given the camera frame's own (its axes to
// the root's).
inline glm::mat4 shownpose(const SceneOverlay& overlay, const glm::mat4& camera) {
    if (overlay.posed) return overlay.pose;
    glm::mat4 shifted = camera;
    shifted[3] += glm::vec4(overlay.viewShift, 0.0f);
    return shifted;
}

}  // namespace zk
