#include "platform/texture.h"

#include "platform/errors.h"

namespace zk {

IDirect3DRMTexture::IDirect3DRMTexture(const std::string& path) {
    raise(ErrorKind::PlatformFailure, path + ": texture loading is not built yet");
}

}  // namespace zk
