#pragma once
// The one shader the scene is drawn with: Gouraud shading. The light is
// worked out per vertex in world space, from the scene's ambient light and its
// directional lights on the material's diffuse colour, plus the material's
// emissive colour; the texture (white for untextured meshes) modulates the
// interpolated colour, and a frame drawn see-through takes its opacity on top.

namespace zk {

// Directional lights the shader takes at most; further ones are left out.
constexpr int kMaxDirectionalLights = 8;

inline constexpr const char* kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;

uniform mat4 viewProjection;
uniform mat4 model;
uniform mat3 normalToWorld;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 towardLight[8];  // unit vectors in world space
uniform vec3 lightColour[8];
uniform vec4 diffuse;
uniform vec3 emissive;

out vec4 colour;
out vec2 texel;

void main() {
    gl_Position = viewProjection * (model * vec4(position, 1.0));
    vec3 n = normalize(normalToWorld * normal);
    vec3 light = ambient;
    for (int i = 0; i < lightCount; ++i)
        light += lightColour[i] * max(dot(n, towardLight[i]), 0.0);
    colour = vec4(clamp(emissive + diffuse.rgb * light, 0.0, 1.0), diffuse.a);
    texel = uv;
}
)";

inline constexpr const char* kSceneFragmentShader = R"(#version 330 core
in vec4 colour;
in vec2 texel;
uniform sampler2D picture;
uniform float opacity;
out vec4 fragment;

void main() {
    fragment = colour * texture(picture, texel);
    fragment.a *= opacity;
}
)";

}  // namespace zk
