#pragma once
// The shader of what is drawn over the scene's meshes (platform/scene/overlay.h):
// a square on a level plane, y = centre.y, reaching `reach` each way from centre,
// coloured by its fragment's place on it. Floor mode draws faint grid lines on
// black that fade out with the distance from the eye; shadow mode a black disc
// of the square's size, darkest in its middle and soft at its rim. Both are
// blended over what is drawn; neither writes depth.

namespace zk {

inline constexpr const char* kOverlayVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;  // -1 to 1 each way

uniform mat4 viewProjection;
uniform vec3 centre;
uniform float reach;

out vec3 place;  // in the root's axes

void main() {
    place = vec3(centre.x + corner.x * reach, centre.y, centre.z + corner.y * reach);
    gl_Position = viewProjection * vec4(place, 1.0);
}
)";

inline constexpr const char* kOverlayFragmentShader = R"(#version 330 core
in vec3 place;

uniform int mode;  // 0 the floor, 1 the shadow
uniform vec3 centre;
uniform float reach;
uniform vec3 eye;
uniform float cell;
uniform float offset;
uniform float darkness;

out vec4 fragment;

const vec3 lineColour = vec3(0.22, 0.27, 0.32);
const float fadeFrom = 1500.0;
const float fadeTo = 7000.0;

void main() {
    if (mode == 1) {
        float r = length(place.xz - centre.xz) / reach;
        fragment = vec4(0.0, 0.0, 0.0, darkness * (1.0 - smoothstep(0.35, 1.0, r)));
        return;
    }
    // Lines at offset + k * cell, about one pixel wide whatever the distance.
    vec2 grid = (place.xz - offset) / cell;
    vec2 width = fwidth(grid);
    vec2 apart = abs(fract(grid + 0.5) - 0.5) / max(width, vec2(1e-6));
    vec2 line = 1.0 - smoothstep(0.0, 1.0, apart);
    // Far off, where lines would crowd into a haze, they thin out.
    line *= 1.0 - smoothstep(0.1, 0.35, width);
    float strength = max(line.x, line.y);
    float fade = 1.0 - smoothstep(fadeFrom, fadeTo, distance(place, eye));
    fragment = vec4(lineColour, strength * fade);
}
)";

}  // namespace zk
