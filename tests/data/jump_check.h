#pragma once
// Can a level be won? A search over the block tops Zeffik can stand on,
// moving between them the way the game lets him: walking across blocks of
// the same height, and jumping, each jump flown frame by frame with the
// game's jump and block collision rules. A landing on a radioactive block
// ends that way; a landing on the win block wins.

#include <optional>
#include <vector>

#include "level_file.h"

namespace zk::test {

// The blocks landed on, in order, ending with the win block; nothing when
// the win block cannot be reached. frameMs is the steady time between two
// frames of the game, which changes how a jump flies.
std::optional<std::vector<int>> winningRoute(const std::vector<LevelRecord>& records, int frameMs);

}  // namespace zk::test
