#pragma once
// An animation set: the frames and meshes of a model file, created under a parent
// frame, and the animations that pose them over time.

#include <memory>
#include <string>
#include <vector>

#include "platform/d3drm_types.h"

namespace zk {

class IDirect3DRMAnimationSet {
public:
    // Reads the first animation set of a .x file, creating the file's frames and
    // meshes beneath parent. Raises when the file is missing, invalid, or holds
    // no animation set.
    void Load(const std::string& path, IDirect3DRMFrame* parent);
    // Poses every animated frame at time (the file's own key times); times
    // outside the keys pose the first or last key.
    void SetTime(float time);

    float time() const { return time_; }

private:
    float time_ = 0.0f;
};

}  // namespace zk
