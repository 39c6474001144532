#include "platform/xfile_scene.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "platform/errors.h"

namespace zk {

namespace {

// The three steps that undo the reader's own conversion (see the header), and
// the split of quads and larger faces into triangles.
constexpr unsigned kReadSteps =
    aiProcess_MakeLeftHanded | aiProcess_FlipWindingOrder | aiProcess_FlipUVs | aiProcess_Triangulate;
// Normals for meshes that come without them, made in a pass of their own: with
// the steps above in the same pass, Assimp's versions differ on which way the
// normals it makes point.
constexpr unsigned kNormalSteps = aiProcess_GenSmoothNormals;

// Assimp's messages can quote the rest of the file.
std::string shortened(std::string message) {
    constexpr std::size_t kMax = 200;
    if (message.size() > kMax) message = message.substr(0, kMax) + "...";
    return message;
}

}  // namespace

XFileScene::XFileScene(std::string name) : name_(std::move(name)) {}
XFileScene::XFileScene(XFileScene&&) noexcept = default;
XFileScene::~XFileScene() = default;

void XFileScene::fail(const std::string& what) const { raise(ErrorKind::PlatformFailure, name_ + ": " + what); }

XFileScene XFileScene::read(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) raise(ErrorKind::FileNotFound, path);
    if (std::filesystem::is_directory(status)) raise(ErrorKind::PlatformFailure, path + ": is a folder, not a .x file");
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) raise(ErrorKind::PlatformFailure, path + ": cannot be opened");
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) raise(ErrorKind::PlatformFailure, path + ": cannot be read");
    return fromMemory(bytes, path);
}

XFileScene XFileScene::fromMemory(std::string_view bytes, const std::string& name) {
    XFileScene file(name);
    file.layout_ = checkXFileText(bytes, name);
    file.importer_ = std::make_unique<Assimp::Importer>();
    try {
        file.scene_ = file.importer_->ReadFileFromMemory(bytes.data(), bytes.size(), kReadSteps, "x");
        if (file.scene_) file.scene_ = file.importer_->ApplyPostProcessing(kNormalSteps);
    } catch (const std::exception& e) {
        file.fail("not a valid .x file: " + shortened(e.what()));
    }
    if (!file.scene_ || !file.scene_->mRootNode)
        file.fail("not a valid .x file: " + shortened(file.importer_->GetErrorString()));
    return file;
}

glm::mat4 toGlm(const aiMatrix4x4& m) {
    glm::mat4 g;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) g[column][row] = m[row][column];
    return g;
}

}  // namespace zk
