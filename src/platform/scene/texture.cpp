/*
 * Reads the picture during construction, so a failed read leaves no texture.
 */
#include "platform/scene/texture.h"

#include "platform/files/picture.h"

namespace zk {

IDirect3DRMTexture::IDirect3DRMTexture(const std::string& path) : path_(path), image_(readBmpFile(path)) {}

}  // namespace zk
