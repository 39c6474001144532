#pragma once
// A texture larger than the graphics driver can hold, scaled down to fit.

#include "platform/scene/texture.h"

namespace zk {

// The texture's picture shrunk along each side longer than maxSize pixels to
// maxSize; a null image when it fits as it is. Texture coordinates run from 0
// to 1 whatever the size, so the scaled picture covers a mesh as the whole
// one would.
Image fitTexture(const IDirect3DRMTexture& texture, int maxSize);

// Says on standard error that texture is drawn scaled down to fitted, since
// the driver holds textures of maxSize pixels along a side at most.
void sayScaled(const IDirect3DRMTexture& texture, int maxSize, const Image& fitted);

}  // namespace zk
