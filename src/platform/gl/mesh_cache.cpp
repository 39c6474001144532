/*
 * Keeps GPU copies of meshes and textures in two maps keyed on object address, and hands out the
 * mesh's copy for drawing. A lookup first checks that the entry still belongs to the same object,
 * then creates, refreshes or simply returns it. Uploading a mesh also resolves its texture, so a
 * mesh entry holds a texture name that the texture map owns, or the shared white one. Dead entries
 * are swept when a builder without a copy is looked up, not when the objects die.
 */
#include "platform/gl/mesh_cache.h"

#include <cstddef>

#include "platform/gl/texture_fit.h"
#include "platform/scene/texture.h"

namespace zk {

namespace {
// Whether weak and strong refer to the same object (not merely the same address).
template <typename T, typename U>
bool sameObject(const std::weak_ptr<T>& weak, const std::shared_ptr<U>& strong) {
    // Compares control blocks, not pointers. An expired weak_ptr still holds its control block, so
    // a new object at the old address has a different one.
    return !weak.owner_before(strong) && !strong.owner_before(weak);
}

// Vertex attribute locations, as the scene shader declares them.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2;
}  // namespace

GlMeshCache::GlMeshCache(QOpenGLExtraFunctions& gl) : gl_(gl) {
    gl_.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    // Untextured meshes sample this, so one shader serves both kinds.
    const uint32_t white = 0xffffffffu;
    gl_.glGenTextures(1, &white_);
    gl_.glBindTexture(GL_TEXTURE_2D, white_);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // Only level 0 is uploaded, and GL's default minifying filter needs mipmaps: without this the
    // texture would be incomplete.
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The reference survives later insertions, since unordered_map never moves its elements, but ends
// when dropDead() erases the entry of an expired builder.
const GlMesh& GlMeshCache::mesh(const std::shared_ptr<IDirect3DRMMeshBuilder>& builder) {
    auto it = meshes_.find(builder.get());
    if (it != meshes_.end() && !sameObject(it->second.builder, builder)) {
        // A dead builder's copy, found at the address of a new one.
        it->second.builder.reset();
        // With its weak pointer reset the entry counts as expired, so the sweep frees its GL
        // objects too. The sweep erases it, which is why the iterator is replaced next.
        dropDead();
        it = meshes_.end();
    }
    if (it == meshes_.end()) {
        dropDead();
        it = meshes_.emplace(builder.get(), GlMesh{}).first;
        GlMesh& mesh = it->second;
        mesh.builder = builder;
        gl_.glGenVertexArrays(1, &mesh.vertexArray);
        gl_.glGenBuffers(1, &mesh.vertexBuffer);
        gl_.glGenBuffers(1, &mesh.indexBuffer);
        upload(mesh, *builder);
    } else if (it->second.revision != builder->revision()) {
        // A changed revision refills the same vertex array and buffers; no new names are made.
        upload(it->second, *builder);
    }
    return it->second;
}

void GlMeshCache::upload(GlMesh& mesh, const IDirect3DRMMeshBuilder& builder) {
    mesh.revision = builder.revision();
    mesh.texture = texture(builder.texture());

    const std::vector<MeshVertex>& vertices = builder.vertices();
    // The vertex array is bound first because it records the attribute pointers and the index
    // buffer binding made below.
    gl_.glBindVertexArray(mesh.vertexArray);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    gl_.glEnableVertexAttribArray(kPosition);
    gl_.glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl_.glEnableVertexAttribArray(kNormal);
    gl_.glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    gl_.glEnableVertexAttribArray(kUv);
    gl_.glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));

    // Every part's indices in one buffer, part after part. Indices past the
    // vertices would read outside the buffer: such triangles are left out.
    std::vector<uint32_t> indices;
    mesh.parts.clear();
    mesh.hasOpaque = mesh.hasTranslucent = false;
    for (const MeshPart& part : builder.parts()) {
        GlMeshPart drawn;
        drawn.material = part.material;
        drawn.indexOffset = GLsizeiptr(indices.size() * sizeof(uint32_t));
        // One or two indices left over at the end are ignored: with 7, triangles start at 0 and 3,
        // and 6 fails the test.
        for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            indices.insert(indices.end(), {a, b, c});
        }
        // The offset goes back from bytes to indices: if earlier parts left 6 indices, it is 24
        // bytes, and a total of 9 now gives this part 3.
        drawn.indexCount = GLsizei(indices.size() - size_t(drawn.indexOffset) / sizeof(uint32_t));
        // A part with no triangles left is not listed and sets neither flag.
        if (drawn.indexCount == 0) continue;
        drawn.translucent = part.material.diffuse.a < 1.0f;
        (drawn.translucent ? mesh.hasTranslucent : mesh.hasOpaque) = true;
        mesh.parts.push_back(drawn);
    }
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere cannot change this mesh's vertex
    // array.
    gl_.glBindVertexArray(0);
}

GLuint GlMeshCache::texture(const std::shared_ptr<IDirect3DRMTexture>& texture) {
    if (!texture || texture->image().isNull()) return white_;
    auto it = textures_.find(texture.get());
    if (it != textures_.end() && sameObject(it->second.source, texture)) return it->second.name;
    // The address now belongs to another texture. The old entry must go, as emplace below would
    // leave an existing key untouched.
    if (it != textures_.end()) {
        gl_.glDeleteTextures(1, &it->second.name);
        textures_.erase(it);
    }

    // Rows go up top row first, so v = 0 samples the top of the picture, as
    // the model files expect.
    const Image fitted = fitTexture(*texture, maxTextureSize_);
    // insert() reports true only for a path not seen before, which limits the message to one for
    // each file. A null fitted image means the texture's own image is uploaded.
    if (!fitted.isNull() && saidScaled_.insert(texture->path()).second) sayScaled(*texture, maxTextureSize_, fitted);
    const Image& image = fitted.isNull() ? texture->image() : fitted;
    GLuint name = 0;
    gl_.glGenTextures(1, &name);
    gl_.glBindTexture(GL_TEXTURE_2D, name);
    // RGBA rows of four bytes a pixel are a multiple of four at any width, so no row padding is
    // expected.
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
    // Nearest texels, repeating: the classic retained-mode texture defaults.
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures_.emplace(texture.get(), GlTexture{texture, name});
    return name;
}

void GlMeshCache::dropDead() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.builder.expired()) {
            ++it;
            continue;
        }
        // The mesh's texture name is left alone: other meshes may share it, and the loop below
        // frees it once its own source has expired.
        GlMesh& mesh = it->second;
        gl_.glDeleteVertexArrays(1, &mesh.vertexArray);
        gl_.glDeleteBuffers(1, &mesh.vertexBuffer);
        gl_.glDeleteBuffers(1, &mesh.indexBuffer);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        gl_.glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
    }
}

}  // namespace zk
