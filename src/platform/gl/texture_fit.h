#pragma once
// A texture larger than the graphics driver can hold, scaled down to fit.

#include "platform/scene/texture.h"

namespace zk {

// The texture's picture shrunk along each side longer than maxSize pixels to
// maxSize, saying so once on standard error for each file; a null image when
// it fits as it is. Texture coordinates run from 0 to 1 whatever the size, so
// the scaled picture covers a mesh as the whole one would.
Image fitTexture(const IDirect3DRMTexture& texture, int maxSize);

}  // namespace zk
