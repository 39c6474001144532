/*
 * Turns .x files or ready-made vertices into one immutable mesh block, which the private setMesh
 * swaps in whole while counting the change.
 */
#include "platform/scene/mesh_builder.h"

#include "platform/scene/mesh_file_cache.h"

namespace zk {

// An empty mesh, not null, since vertices() and parts() dereference mesh_ unchecked.
IDirect3DRMMeshBuilder::IDirect3DRMMeshBuilder() : mesh_(std::make_shared<const MeshData>()) {}

IDirect3DRMMeshBuilder::IDirect3DRMMeshBuilder(std::shared_ptr<MeshFileCache> files)
    : files_(std::move(files)), mesh_(std::make_shared<const MeshData>()) {}

// The object name chooses nothing here: every mesh of the file is read.
void IDirect3DRMMeshBuilder::Load(const std::string& path, const char*, unsigned options) {
    // Without a cache the by-reference flag is ignored and the file parsed afresh. If reading
    // raises, the old mesh and revision stay.
    if (files_ && (options & D3DRMLOAD_INSTANCEBYREFERENCE))
        setMesh(files_->meshesOf(path));
    else
        setMesh(std::make_shared<const MeshData>(builderMeshes(readXFile(path))));
}

void IDirect3DRMMeshBuilder::LoadFromMemory(std::string_view bytes, const std::string& name) {
    setMesh(std::make_shared<const MeshData>(builderMeshes(readXFileFromMemory(bytes, name))));
}

void IDirect3DRMMeshBuilder::SetTexture(const std::shared_ptr<IDirect3DRMTexture>& texture) {
    texture_ = texture;
    ++revision_;
}

void IDirect3DRMMeshBuilder::setMesh(std::vector<MeshVertex> vertices, std::vector<MeshPart> parts) {
    setMesh(std::make_shared<const MeshData>(MeshData{std::move(vertices), std::move(parts)}));
}

void IDirect3DRMMeshBuilder::setMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    // Counts even when the cache returns the same block; Load then SetTexture takes a new builder
    // from 0 to 2.
    ++revision_;
}

}  // namespace zk
