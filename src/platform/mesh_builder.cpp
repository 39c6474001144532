#include "platform/mesh_builder.h"

#include "platform/errors.h"

namespace zk {

void IDirect3DRMMeshBuilder::Load(const std::string& path, const char*, unsigned) {
    raise(ErrorKind::PlatformFailure, path + ": mesh loading is not built yet");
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
