#pragma once
// What is drawn and moved on top of a scene to help the eye, beyond what its
// frames hold: a floor grid on the ground plane, a soft shadow disc lying on a
// level surface, a shift of the view away from the camera frame's own pose,
// and words over the picture. The root frame carries one; by default it draws and moves nothing.
// Positions are in the root's axes.

#include <glm/vec3.hpp>

#include "platform/scene/screen_text.h"

namespace zk {

struct SceneOverlay {
    // Which parts are on.
    bool shadow = false;
    bool floor = false;
    bool follow = false;

    // The shadow: a disc on the plane y = centre.y, darkest in its middle
    // (darkness 0 to 1) and fading out at its rim.
    glm::vec3 shadowCentre{0.0f};
    float shadowRadius = 0.0f;
    float shadowDarkness = 0.0f;

    // The floor: lines on y = 0 at offset + k * cell along x and along z,
    // fading out with the distance from the eye.
    float floorCell = 300.0f;
    float floorOffset = 150.0f;

    // The view is the camera frame's pose moved by this.
    glm::vec3 viewShift{0.0f};

    // Captions and the help panel over the picture.
    ScreenText text;
};

}  // namespace zk
