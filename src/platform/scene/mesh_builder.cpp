#include "platform/scene/mesh_builder.h"

namespace zk {

// The object name and the options choose nothing here: every mesh of the file
// is read, and a builder never shares its data with another.
void IDirect3DRMMeshBuilder::Load(const std::string& path, const char*, unsigned) { load(readXFile(path)); }

void IDirect3DRMMeshBuilder::LoadFromMemory(std::string_view bytes, const std::string& name) {
    load(readXFileFromMemory(bytes, name));
}

void IDirect3DRMMeshBuilder::load(const XModel& model) {
    MeshData mesh = allMeshes(model);
    if (mesh.parts.empty()) model.fail("holds no mesh");
    setMesh(std::move(mesh.vertices), std::move(mesh.parts));
}

void IDirect3DRMMeshBuilder::SetTexture(const std::shared_ptr<IDirect3DRMTexture>& texture) {
    texture_ = texture;
    ++revision_;
}

void IDirect3DRMMeshBuilder::setMesh(std::vector<MeshVertex> vertices, std::vector<MeshPart> parts) {
    vertices_ = std::move(vertices);
    parts_ = std::move(parts);
    ++revision_;
}

}  // namespace zk
