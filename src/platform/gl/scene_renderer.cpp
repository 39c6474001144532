/*
 * Each call to draw first walks the frames recursively, adding up the lights and putting every
 * visual's mesh into the solid list, the see-through list or both, and then sorts and draws those
 * lists with one shader. The eye and line of sight have to be set before the walk, which measures
 * depths from them, and the walk has to end before the lights are uploaded, since the lists are
 * drawn with one set of lights. Culling, depth and blend functions are set once in the
 * constructor, so a pass that switches other state on puts it back afterwards.
 */
#include "platform/gl/scene_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/gl/program.h"
#include "platform/scene/frame.h"
#include "platform/scene/light.h"

namespace zk {

GlSceneRenderer::GlSceneRenderer(QOpenGLExtraFunctions& gl) : gl_(gl), meshes_(gl), overlays_(gl), boxes_(gl) {
    program_ = buildGlProgram(gl_, kSceneVertexShader, kSceneFragmentShader);
    const auto at = [&](const char* name) { return gl_.glGetUniformLocation(program_, name); };
    // Filled by position, so the order has to match the declaration of Uniforms: all members are
    // GLint, and a swap would still compile.
    uniforms_ = {at("viewProjection"), at("model"),       at("normalToWorld"), at("ambient"),
                 at("lightCount"),     at("towardLight"), at("lightColour"),   at("diffuse"),
                 at("emissive"),       at("picture"),     at("opacity")};
    gl_.glUseProgram(program_);
    gl_.glUniform1i(uniforms_.picture, 0);
    // Stays 1 outside the see-through pass, so drawItem leaves it alone for solid items.
    gl_.glUniform1f(uniforms_.opacity, 1.0f);

    // The model files wind front faces clockwise. The projection maps the
    // left-handed camera space (+x right, +y up, +z into the screen) onto
    // OpenGL's window coordinates without a mirror, so they stay clockwise on
    // screen.
    gl_.glEnable(GL_CULL_FACE);
    gl_.glCullFace(GL_BACK);
    gl_.glFrontFace(GL_CW);
    gl_.glDepthFunc(GL_LEQUAL);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    opaque_.reserve(64);
    translucent_.reserve(16);
}

namespace {

// How opaque overlay draws frame: 1 unless it fades it.
float opacityof(const SceneOverlay& overlay, const IDirect3DRMFrame& frame) {
    // Frames are matched by address and the first match wins. A fade of 1 or more counts as solid.
    for (const FadedFrame& faded : overlay.faded)
        if (faded.frame == &frame) return std::clamp(faded.opacity, 0.0f, 1.0f);
    return 1.0f;
}

}  // namespace

// The world transform comes from the caller rather than from the frame, which lets a copy stand
// somewhere other than its original.
void GlSceneRenderer::collect(const IDirect3DRMFrame& frame, const glm::mat4& toWorld, const SceneOverlay& overlay,
                              const FigureCopy* copy) {
    // A copy lights nothing: the scene's lights are its frames' own.
    for (const auto& light : frame.lights()) {
        if (copy) break;
        const glm::vec3 colour(light->red(), light->green(), light->blue());
        if (light->type() == D3DRMLIGHT_AMBIENT) {
            ambient_ += colour;
        } else if (light->type() == D3DRMLIGHT_DIRECTIONAL && lightCount_ < kMaxDirectionalLights) {
            // It shines along its frame's +z axis.
            const glm::vec3 along = glm::normalize(glm::vec3(toWorld[2]));
            // Reversed because the shader takes the dot product with the direction to the light:
            // one shining along (0, -1, 0) is stored as (0, 1, 0) and lights an upward normal in
            // full.
            towardLight_[size_t(lightCount_)] = -along;
            lightColour_[size_t(lightCount_)] = colour;
            ++lightCount_;
        }
    }
    if (!frame.visuals().empty()) {
        // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
        // stretching x by 2 halves a normal's x. The shader restores unit length.
        const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
        // Measured to the frame's origin, so all visuals of a frame sort as one; it is negative
        // behind the camera.
        const float depth = glm::dot(glm::vec3(toWorld[3]) - eye_, lineOfSight_);
        // The cap at 0.99 keeps even a copy of opacity 1 in the see-through pass.
        const float opacity = copy ? std::clamp(copy->opacity, 0.0f, 0.99f) : opacityof(overlay, frame);
        for (const auto& visual : frame.visuals()) {
            const GlMesh& mesh = meshes_.mesh(visual);
            // The item holds the mesh's address until it is drawn, so meshes must stay in place
            // while later ones are looked up.
            const DrawItem item{&mesh, toWorld, normalToWorld, depth, opacity};
            // A faded frame is see-through as a whole, its solid parts too.
            if (mesh.hasOpaque && opacity >= 1.0f) opaque_.push_back(item);
            // At opacity 1 a mesh with both kinds of part enters both lists; at 0.5 it enters this
            // one only.
            if (mesh.hasTranslucent || opacity < 1.0f) translucent_.push_back(item);
        }
    }
    for (const auto& child : frame.children()) collect(*child, toWorld * child->transform(), overlay, copy);
}

void GlSceneRenderer::draw(const IDirect3DRMFrame& scene, const IDirect3DRMFrame& camera, const glm::mat4& projection) {
    const SceneOverlay& overlay = scene.overlay();
    const glm::mat4 cameraToWorld = shownpose(overlay, camera.worldTransform());
    eye_ = glm::vec3(cameraToWorld[3]);
    lineOfSight_ = glm::normalize(glm::vec3(cameraToWorld[2]));

    // The walk only appends and adds, so without this reset the lights would brighten from frame
    // to frame.
    opaque_.clear();
    translucent_.clear();
    ambient_ = glm::vec3(0.0f);
    lightCount_ = 0;
    collect(scene, scene.worldTransform(), overlay);
    for (const FigureCopy& copy : overlay.copies)
        if (copy.frame) collect(*copy.frame, copy.toWorld, overlay, &copy);

    gl_.glUseProgram(program_);
    const glm::mat4 viewProjection = projection * glm::inverse(cameraToWorld);
    gl_.glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.glUniform3fv(uniforms_.ambient, 1, glm::value_ptr(ambient_));
    gl_.glUniform1i(uniforms_.lightCount, lightCount_);
    // With no lights the old array values can stay, as the shader reads only the first lightCount
    // entries.
    if (lightCount_ > 0) {
        gl_.glUniform3fv(uniforms_.towardLight, lightCount_, glm::value_ptr(towardLight_[0]));
        gl_.glUniform3fv(uniforms_.lightColour, lightCount_, glm::value_ptr(lightColour_[0]));
    }
    gl_.glActiveTexture(GL_TEXTURE0);
    // Other drawing may have changed the binding since the last frame, so the remembered texture
    // no longer counts.
    boundTexture_ = 0;

    // Solid surfaces nearest first, so the depth test spares the hidden ones
    // their texturing; then see-through ones farthest first, blended.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    for (const DrawItem& item : opaque_) drawItem(item, false);
    // The floor and the shadow over the solid surfaces, under see-through ones.
    overlays_.draw(overlay, viewProjection, eye_);
    if (!translucent_.empty()) {
        gl_.glUseProgram(program_);
        std::sort(translucent_.begin(), translucent_.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        gl_.glEnable(GL_BLEND);
        // See-through surfaces are still tested against solid ones but do not hide each other.
        gl_.glDepthMask(GL_FALSE);
        for (const DrawItem& item : translucent_) drawItem(item, true);
        gl_.glUniform1f(uniforms_.opacity, 1.0f);
        // Depth writes must be on again for the next solid pass, and a depth clear has no effect
        // without them.
        gl_.glDepthMask(GL_TRUE);
        gl_.glDisable(GL_BLEND);
    }
    boxes_.draw(overlay.boxes, viewProjection);
    gl_.glBindVertexArray(0);
}

void GlSceneRenderer::drawItem(const DrawItem& item, bool translucent) {
    const GlMesh& mesh = *item.mesh;
    gl_.glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    gl_.glUniformMatrix3fv(uniforms_.normalToWorld, 1, GL_FALSE, glm::value_ptr(item.normalToWorld));
    if (mesh.texture != boundTexture_) {
        gl_.glBindTexture(GL_TEXTURE_2D, mesh.texture);
        boundTexture_ = mesh.texture;
    }
    if (translucent) gl_.glUniform1f(uniforms_.opacity, item.opacity);
    gl_.glBindVertexArray(mesh.vertexArray);
    // A faded item draws all its parts in the see-through pass.
    const bool faded = item.opacity < 1.0f;
    for (const GlMeshPart& part : mesh.parts) {
        // An unfaded item draws just the parts that belong to this pass, while a faded one skips
        // none.
        if (part.translucent != translucent && !faded) continue;
        gl_.glUniform4fv(uniforms_.diffuse, 1, glm::value_ptr(part.material.diffuse));
        gl_.glUniform3fv(uniforms_.emissive, 1, glm::value_ptr(part.material.emissive));
        // The last argument is a byte offset into the index buffer recorded in the bound vertex
        // array, not an address in memory.
        gl_.glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(part.indexOffset));
    }
}

}  // namespace zk
