#pragma once
// The OpenGL copies of the meshes and textures the scene draws. A mesh is
// uploaded the first time it is drawn and again only when its builder's
// revision changes; a texture is uploaded once. Entries are keyed on the
// builder or texture and remember it weakly, so an object that dies and a new
// one made at the same address are never mixed up.
// Every call needs the device's context current.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <QOpenGLExtraFunctions>

#include "platform/scene/mesh_builder.h"

namespace zk {

// One material's triangles within a mesh's index buffer.
struct GlMeshPart {
    MeshMaterial material;
    GLsizei indexCount = 0;
    GLsizeiptr indexOffset = 0;  // in bytes
    bool translucent = false;
};

struct GlMesh {
    std::weak_ptr<const IDirect3DRMMeshBuilder> builder;
    uint64_t revision = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint texture = 0;  // the white texture when the builder has none
    std::vector<GlMeshPart> parts;
    bool hasOpaque = false;
    bool hasTranslucent = false;
};

class GlMeshCache {
public:
    explicit GlMeshCache(QOpenGLExtraFunctions& gl);
    // Frees nothing: the device's context is destroyed with everything in it.
    ~GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded copy of builder, up to date with its revision.
    const GlMesh& mesh(const std::shared_ptr<IDirect3DRMMeshBuilder>& builder);

    size_t meshCount() const { return meshes_.size(); }

private:
    struct GlTexture {
        std::weak_ptr<const IDirect3DRMTexture> source;
        GLuint name = 0;
    };

    void upload(GlMesh& mesh, const IDirect3DRMMeshBuilder& builder);
    GLuint texture(const std::shared_ptr<IDirect3DRMTexture>& texture);
    // Frees the copies of builders and textures that no longer exist.
    void dropDead();

    QOpenGLExtraFunctions& gl_;
    // The driver's largest texture, in pixels along either side.
    GLint maxTextureSize_ = 0;
    // The files of the textures said to be drawn scaled down: each is said
    // once, however many times this driver uploads it.
    std::set<std::string> saidScaled_;
    GLuint white_ = 0;
    std::unordered_map<const IDirect3DRMMeshBuilder*, GlMesh> meshes_;
    std::unordered_map<const IDirect3DRMTexture*, GlTexture> textures_;
};

}  // namespace zk
