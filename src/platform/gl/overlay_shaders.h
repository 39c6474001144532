#pragma once
// The shader of what is drawn over the scene's meshes (platform/scene/overlay.h),
// all of it on a level plane: a vertex at (x, y) stands at centre + reach *
// (x, 0, y). The pool shape lights the floor round Zeffik's feet, fading out at its
// rim; the floor shape draws the grid's lines, near the eye and over the level's
// area with a margin, fading out with the distance from the eye and toward
// the area's rim into the pool (or the black past it), so neither needs
// blending; the shadow shape fills a square with a black disc
// of its size, darkest in its middle and soft at its rim, and the ring shape with a
// bright ring edged in dark, both blended over what is drawn and shown only on
// the floor and on block tops at their height. None writes depth.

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

// The most block tops a shadow or a ring can lie on.
inline constexpr int kOverlayTops = 64;
// How near a plane's height a disc must be to lie on it, in units (the
// shader's ON_SURFACE).
inline constexpr float kOnSurface = 0.5f;

// Built once for each of GlOverlayRenderer's programs, whose number PROGRAM
// holds: 0 the floor's lines, 1 the pool of light under them, 2 the shadow
// and the ring. A software driver runs both sides of a branch, even one on a
// uniform, and tests depth only after a shader that may discard: so each
// program holds its own shapes' code only, and the lines, which are most of
// the floor's pixels, have no discard.
inline constexpr const char* kOverlayFragmentShader = R"(
in vec3 position;

// What is drawn, as GlOverlayRenderer::Shape.
uniform int shape;
const int floorLines = 0;
const int shadowDisc = 1;
const int lightPool = 2;
const int landingRing = 3;
uniform vec3 centre;
uniform float reach;
uniform vec3 eye;
uniform float darkness;  // of the shadow; the ring's strength
uniform vec4 area;       // the floor's: x0, z0, x1, z1
uniform float areaFade;  // how far inside its rim it fades out
uniform vec3 light;      // the floor is lit around it
uniform float poolReach;  // that far
uniform vec4 tops[64];   // x, top y, z, half width
uniform int topCount;

out vec4 fragment;

const vec3 lineColour = vec3(0.22, 0.27, 0.32);
const vec3 poolColour = vec3(0.16, 0.17, 0.19);
uniform vec3 ringColour;  // the ring's, or the warning one
const float fadeFrom = float(FADE_FROM);
const float fadeTo = float(FADE_TO);
const float levelFadeTo = float(AREA_FADE_TO);

// How far inside the floor's area, 1 well inside, 0 at its rim and past it.
float infloor() {
    float outside = max(max(area.x - position.x, position.x - area.z), max(area.y - position.z, position.z - area.w));
    return 1.0 - smoothstep(-areaFade, 0.0, outside);
}

#if PROGRAM == 2
// Whether the plane of position is the floor or a block top here.
bool onsurface() {
    if (abs(position.y) < ON_SURFACE) return true;
    for (int i = 0; i < topCount; ++i) {
        vec4 top = tops[i];
        if (abs(top.y - position.y) < ON_SURFACE && abs(position.x - top.x) <= top.w && abs(position.z - top.z) <= top.w)
            return true;
    }
    return false;
}
#endif

// The pool of light round Zeffik's feet here, black past its rim.
vec3 pool() {
    return poolColour * (1.0 - smoothstep(0.15, 1.0, distance(position.xz, light.xz) / poolReach));
}

void main() {
#if PROGRAM == 0
    // The floor's lines: near the eye, and over the level's area farther out.
    float d = distance(position, eye);
    float fade = max(1.0 - smoothstep(fadeFrom, fadeTo, d), infloor() * (1.0 - smoothstep(fadeTo, levelFadeTo, d)));
    fragment = vec4(max(lineColour * fade, pool()), 1.0);
#elif PROGRAM == 1
    // The pool of light under them.
    if (distance(position.xz, light.xz) > poolReach) discard;
    fragment = vec4(pool(), 1.0);
#else
    float r = length(position.xz - centre.xz) / reach;
    if (r > 1.0 || !onsurface()) discard;
    if (shape == shadowDisc) {
        fragment = vec4(0.0, 0.0, 0.0, darkness * (1.0 - smoothstep(0.35, 1.0, r)));
        return;
    }
    // The ring: bright from 0.72 to 0.88 of its reach, dark just round it.
    float band = smoothstep(0.66, 0.72, r) * (1.0 - smoothstep(0.88, 0.94, r));
    float edge = smoothstep(0.56, 0.66, r) * (1.0 - smoothstep(0.94, 1.0, r));
    fragment = vec4(ringColour * band, darkness * max(band, 0.6 * edge));
#endif
}
)";

}  // namespace zk
