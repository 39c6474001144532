#pragma once
// A .x file read by Assimp, holding the file's own numbers.
//
// Assimp turns what it reads into right-handed coordinates: its .x reader
// negates z of every position, normal and position key, mirrors every frame
// matrix (M -> S*M*S with S = diag(1, 1, -1)), negates x and y of every rotation
// key, reverses every face's corners and flips texture v to 1 - v. Those are
// Assimp's "make left-handed", "flip winding" and "flip UVs" steps run inside
// the reader; each undoes itself, so we ask for the same three steps once more
// and get the file's numbers back. On top of that the reader conjugates rotation
// keys (not matrix keys), which the animation set undoes.

#include <memory>
#include <string>
#include <string_view>

#include <assimp/matrix4x4.h>
#include <glm/mat4x4.hpp>

#include "platform/xfile_check.h"

struct aiScene;
namespace Assimp {
class Importer;
}

namespace zk {

class XFileScene {
public:
    // Reads the .x file at path. FileNotFound when there is no such file,
    // PlatformFailure when it cannot be read or is not a .x file we read.
    static XFileScene read(const std::string& path);
    // The same for the bytes of a .x file; name stands for the file in errors.
    static XFileScene fromMemory(std::string_view bytes, const std::string& name);

    XFileScene(XFileScene&&) noexcept;
    ~XFileScene();

    const aiScene& scene() const { return *scene_; }
    const XFileLayout& layout() const { return layout_; }
    const std::string& name() const { return name_; }

    // Raises PlatformFailure "name: what".
    [[noreturn]] void fail(const std::string& what) const;

private:
    explicit XFileScene(std::string name);

    std::string name_;
    XFileLayout layout_;
    std::unique_ptr<Assimp::Importer> importer_;
    const aiScene* scene_ = nullptr;
};

// An Assimp matrix (row-major storage, column vectors) as glm holds the same matrix.
glm::mat4 toGlm(const aiMatrix4x4& m);

}  // namespace zk
