#pragma once
// Draws a frame hierarchy with OpenGL: every mesh visual of the scene root and
// of the frames beneath it, lit by the ambient and directional lights found
// among them, seen from a camera frame moved by the scene's view shift, with
// the scene's overlay (floor, shadow) over its solid meshes, and the frames
// the overlay fades drawn see-through over everything behind them. The draw lists
// are kept between frames so that a frame allocates nothing; meshes and
// textures are uploaded once (GlMeshCache). The device's context must be
// current.

#include <array>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <QOpenGLExtraFunctions>

#include "platform/gl/mesh_cache.h"
#include "platform/gl/overlay_renderer.h"
#include "platform/gl/scene_shaders.h"
#include "platform/gl/wire_boxes.h"
#include "platform/scene/d3drm_types.h"

namespace zk {

class GlSceneRenderer {
public:
    // Builds the shader and sets the state every frame shares. Raises
    // "no usable render driver" when the driver cannot build the shader.
    explicit GlSceneRenderer(QOpenGLExtraFunctions& gl);
    // Frees nothing: the device's context is destroyed with everything in it.
    ~GlSceneRenderer() = default;
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Draws scene as camera sees it through projection (camera space to clip
    // space) into the bound framebuffer, within the current viewport and scissor.
    void draw(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection);

    const GlMeshCache& meshes() const { return meshes_; }

private:
    struct DrawItem {
        const GlMesh* mesh;
        glm::mat4 model;
        glm::mat3 normalToWorld;
        float depth;    // along the camera's line of sight
        float opacity;  // 1, or the overlay's fade of its frame
    };
    struct Uniforms {
        GLint viewProjection, model, normalToWorld, ambient, lightCount, towardLight, lightColour, diffuse, emissive,
            picture, opacity;
    };

    // A copy (SceneOverlay::copies) gives its opacity to the whole frame and
    // its children, and lights none of the scene.
    void collect(const IDirect3DRMFrame& frame, const glm::mat4& toWorld, const SceneOverlay& overlay,
                 const FigureCopy* copy = nullptr);
    void drawItem(const DrawItem& item, bool translucent);

    QOpenGLExtraFunctions& gl_;
    GlMeshCache meshes_;
    GlOverlayRenderer overlays_;
    GlWireBoxes boxes_;
    GLuint program_ = 0;
    Uniforms uniforms_{};

    // Gathered anew every frame, into storage kept from the frames before.
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> translucent_;
    glm::vec3 ambient_{0.0f};
    int lightCount_ = 0;
    std::array<glm::vec3, kMaxDirectionalLights> towardLight_{};
    std::array<glm::vec3, kMaxDirectionalLights> lightColour_{};
    glm::vec3 eye_{0.0f};
    glm::vec3 lineOfSight_{0.0f, 0.0f, 1.0f};
    GLuint boundTexture_ = 0;
};

}  // namespace zk
