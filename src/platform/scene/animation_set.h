#pragma once
// An animation set: the frames and meshes of a model file, created under a parent
// frame, and the animations that pose them over time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/d3drm_types.h"
#include "platform/xfile/model.h"

namespace zk {

class IDirect3DRMAnimationSet {
public:
    // Reads the first animation set of a .x file, creating the file's frames and
    // meshes beneath parent. Raises when the file is missing, invalid, or holds
    // no animation set; then nothing is added to parent.
    void Load(const std::string& path, IDirect3DRMFrame* parent);
    // The same for the bytes of a .x file; name stands for the file in errors.
    void LoadFromMemory(std::string_view bytes, const std::string& name, IDirect3DRMFrame* parent);
    // Poses every animated frame at time (the file's own key times); times
    // outside the keys pose the first or last key.
    void SetTime(float time);

    float time() const { return time_; }

private:
    // The keys of one frame, each kind sorted by time. A frame driven by matrix
    // keys has only those; otherwise a kind without keys keeps the frame's own
    // rotation, scale or position from the file.
    struct Animation {
        std::shared_ptr<IDirect3DRMFrame> frame;
        std::vector<XKey<glm::quat>> rotations;
        std::vector<XKey<glm::vec3>> scales;
        std::vector<XKey<glm::vec3>> positions;
        std::vector<XKey<glm::mat4>> matrices;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};

        bool keyed() const { return !rotations.empty() || !scales.empty() || !positions.empty() || !matrices.empty(); }
    };

    void load(const XModel& model, IDirect3DRMFrame* parent);
    // The keys of animation for frame, which it drives.
    static Animation animationOf(const XAnimation& animation, std::shared_ptr<IDirect3DRMFrame> frame);
    static glm::mat4 pose(const Animation& animation, float time);

    std::vector<Animation> animations_;
    float time_ = 0.0f;
    bool posed_ = false;  // the frames show time_
};

}  // namespace zk
