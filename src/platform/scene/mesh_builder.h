#pragma once
// A mesh builder: a mesh read from a .x file, drawn by the frames it is added to.
// Its data stays as read; the drawing side uploads it once and keys its copy on
// the builder (and on revision(), which changes when the mesh or texture does).
// Builders loaded by reference from one file share its data, which nothing
// changes; each keeps its own texture.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/d3drm_types.h"
#include "platform/xfile/model.h"

namespace zk {

class MeshFileCache;

class IDirect3DRMMeshBuilder {
public:
    IDirect3DRMMeshBuilder();
    // A builder of the renderer, which reads each file once for all its builders.
    explicit IDirect3DRMMeshBuilder(std::shared_ptr<MeshFileCache> files);

    // Reads the meshes of a .x file (all of them, each with its frame's transform
    // applied). options is D3DRMLOAD_FROMFILE, or with
    // D3DRMLOAD_INSTANCEBYREFERENCE the meshes of a file the renderer has read
    // before and that has not changed since. Raises when the file is missing or
    // not a valid .x file.
    void Load(const std::string& path, const char* objectName, unsigned options);
    // The same for the bytes of a .x file; name stands for the file in errors.
    void LoadFromMemory(std::string_view bytes, const std::string& name);
    // The whole mesh is drawn with texture, or untextured when it is nullptr.
    void SetTexture(const std::shared_ptr<IDirect3DRMTexture>& texture);

    const std::vector<MeshVertex>& vertices() const { return mesh_->vertices; }
    const std::vector<MeshPart>& parts() const { return mesh_->parts; }
    const std::shared_ptr<IDirect3DRMTexture>& texture() const { return texture_; }
    uint64_t revision() const { return revision_; }

    // Fills the mesh directly (the .x loaders use it).
    void setMesh(std::vector<MeshVertex> vertices, std::vector<MeshPart> parts);

private:
    void setMesh(std::shared_ptr<const MeshData> mesh);

    std::shared_ptr<MeshFileCache> files_;
    std::shared_ptr<const MeshData> mesh_;
    std::shared_ptr<IDirect3DRMTexture> texture_;
    uint64_t revision_ = 0;
};

}  // namespace zk
