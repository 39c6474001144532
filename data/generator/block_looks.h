#pragma once
// What each block type looks like, chosen by its role (game/block_types.h),
// so that a type added to the list of types gets the look of its role: a
// radioactive block is red with the warning sign, a win block gold with
// "WIN" on it, and the plain blocks take the plain surfaces: sky blue where
// the type has no texture, else grass and stone slabs in turn. The meshes
// (block_meshes.cpp) and the textures (block_textures.cpp) both go by it.

#include <cstdint>

#include "game/block_types.h"

namespace zk::datagen {

enum class BlockSurface { sky, grass, stone, radioactive, win };

constexpr BlockSurface surfaceof(int16_t type) {
    switch (blockrole(type)) {
    case BlockRole::radioactive: return BlockSurface::radioactive;
    case BlockRole::win: return BlockSurface::win;
    case BlockRole::plain: break;
    }
    if (type < kFirstTexturedType) return BlockSurface::sky;
    int plainBefore = 0;
    for (int16_t t = kFirstTexturedType; t < type; ++t) plainBefore += blockrole(t) == BlockRole::plain;
    return plainBefore % 2 == 0 ? BlockSurface::grass : BlockSurface::stone;
}

}  // namespace zk::datagen
