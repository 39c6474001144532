#include "platform/mesh_builder.h"

#include <assimp/scene.h>

#include "platform/errors.h"
#include "platform/xfile_mesh.h"
#include "platform/xfile_scene.h"

namespace zk {

namespace {

// Every mesh below node, moved by its frames' transforms into the file's own
// coordinates.
void appendTree(const XFileScene& file, const aiNode& node, const glm::mat4& parentTransform,
                std::vector<MeshVertex>& vertices, std::vector<MeshPart>& parts) {
    const glm::mat4 transform = parentTransform * toGlm(node.mTransformation);
    appendNodeMeshes(file, node, transform, vertices, parts);
    for (unsigned i = 0; i < node.mNumChildren; ++i) appendTree(file, *node.mChildren[i], transform, vertices, parts);
}

}  // namespace

// The object name and the options choose nothing here: every mesh of the file
// is read, and a builder never shares its data with another.
void IDirect3DRMMeshBuilder::Load(const std::string& path, const char*, unsigned) { load(XFileScene::read(path)); }

void IDirect3DRMMeshBuilder::LoadFromMemory(std::string_view bytes, const std::string& name) {
    load(XFileScene::fromMemory(bytes, name));
}

void IDirect3DRMMeshBuilder::load(const XFileScene& file) {
    std::vector<MeshVertex> vertices;
    std::vector<MeshPart> parts;
    appendTree(file, *file.scene().mRootNode, glm::mat4(1.0f), vertices, parts);
    if (parts.empty()) file.fail("holds no mesh");
    setMesh(std::move(vertices), std::move(parts));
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
