#include "platform/animation_set.h"

#include "platform/errors.h"

namespace zk {

void IDirect3DRMAnimationSet::Load(const std::string& path, IDirect3DRMFrame*) {
    raise(ErrorKind::PlatformFailure, path + ": model loading is not built yet");
}

void IDirect3DRMAnimationSet::SetTime(float time) { time_ = time; }

}  // namespace zk
