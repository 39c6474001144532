#pragma once
// How a level's block is stored, by the level loader and by what builds a
// level without a file or meshes (the replay tool, tests): the record in the
// block fields at index blockcount, turned into world units by gridtoworld,
// then counted. A 52nd block fails with Subscript out of range and one too far
// out with Overflow, and neither is counted.

#include "game/frmZeffik.h"
#include "platform/files/level_records.h"

namespace zk {

// Where the block stands, in world units.
D3DVECTOR storeblock(frmZeffik& game, const LevelRecord& record);

}  // namespace zk
