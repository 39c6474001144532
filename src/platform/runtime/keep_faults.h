#pragma once
// What of the player's files could not be kept (a full disk, a folder that
// cannot be written): each thing is said once, on standard error at once and
// over the picture at the next frame, while play goes on.

#include <optional>
#include <string>

namespace zk {

// thing could not be kept ("the best times"), for the reason why (the file
// and the system's words). Said the first time only; true then.
bool tellkeepfault(const std::string& thing, const std::string& why);

// The words for the picture of a fault said since the last call
// ("Could not keep the best times"), oldest first; nothing when none is left.
std::optional<std::string> nextkeepfault();

// Forgets what was said, so that it is said again (tests).
void forgetkeepfaults();

}  // namespace zk
