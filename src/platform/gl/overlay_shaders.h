#pragma once
// The shader of what is drawn over the scene's meshes (platform/scene/overlay.h),
// all of it on a level plane: a vertex at (x, y) stands at centre + reach *
// (x, 0, y). The floor shape draws the grid's lines, faint on black and fading out
// with the distance from the eye, toward black (the background they lie on),
// so they need no blending; the shadow shape fills a square with a black disc of
// its size, darkest in its middle and soft at its rim, blended over what is
// drawn. Neither writes depth.

namespace zk {

inline constexpr const char* kOverlayVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;

uniform mat4 viewProjection;
uniform vec3 centre;
uniform float reach;

out vec3 position;  // in the root's axes

void main() {
    position = vec3(centre.x + corner.x * reach, centre.y, centre.z + corner.y * reach);
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

inline constexpr const char* kOverlayFragmentShader = R"(#version 330 core
in vec3 position;

// What is drawn, as GlOverlayRenderer::Shape: the floor's lines or the shadow.
uniform int shape;
const int floorLines = 0;
const int shadowDisc = 1;
uniform vec3 centre;
uniform float reach;
uniform vec3 eye;
uniform float darkness;

out vec4 fragment;

const vec3 lineColour = vec3(0.22, 0.27, 0.32);
const float fadeFrom = 1500.0;
const float fadeTo = 5000.0;

void main() {
    if (shape == shadowDisc) {
        float r = length(position.xz - centre.xz) / reach;
        fragment = vec4(0.0, 0.0, 0.0, darkness * (1.0 - smoothstep(0.35, 1.0, r)));
        return;
    }
    fragment = vec4(lineColour * (1.0 - smoothstep(fadeFrom, fadeTo, distance(position, eye))), 1.0);
}
)";

}  // namespace zk
