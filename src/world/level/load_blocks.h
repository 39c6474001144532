#pragma once
// Blocks placed from records held in memory, exactly as the level loader
// places those it reads from a file (frmZeffik::loadmap): the level maker
// shows and plays the level being built this way, before it is saved. The
// errors are the loader's, naming the level name and the record.

#include <string>
#include <vector>

#include "game/frmZeffik.h"
#include "platform/files/level_records.h"

namespace zk {

// blocks into game's block fields and scene, from block 0; game's renderer
// and world frame are built.
void loadblocks(frmZeffik& game, const std::vector<LevelRecord>& blocks, const std::string& name);

}  // namespace zk
