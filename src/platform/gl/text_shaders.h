#pragma once
// The shader of the text over the picture: a rectangle of pixels of the area
// being drawn (top-left origin, y down) filled with a picture of the text,
// texel for pixel, at an opacity. The pictures hold premultiplied colours.

namespace zk {

inline constexpr const char* kTextVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;  // 0 to 1, top-left first

uniform vec2 area;    // the area's size in pixels
uniform vec2 origin;  // the rectangle's top-left corner in it
uniform vec2 size;    // and its size

out vec2 texel;

void main() {
    vec2 at = origin + corner * size;
    texel = corner;
    gl_Position = vec4(2.0 * at.x / area.x - 1.0, 1.0 - 2.0 * at.y / area.y, 0.0, 1.0);
}
)";

inline constexpr const char* kTextFragmentShader = R"(#version 330 core
in vec2 texel;

uniform sampler2D picture;
uniform float opacity;

out vec4 fragment;

void main() {
    fragment = texture(picture, texel) * opacity;
}
)";

}  // namespace zk
