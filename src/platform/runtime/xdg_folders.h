#pragma once
// The player's base folders, as the XDG Base Directory rules find them:
// $XDG_DATA_HOME, else $HOME/.local/share, and $XDG_CONFIG_HOME, else
// $HOME/.config. A relative XDG_* value is ignored, as the rules say; a HOME
// that is unset, empty or relative gives no default. Empty when there is no
// folder: nothing is kept then, and nothing is written relative to the
// current folder or under /.

#include <string>

namespace zk {

std::string xdgDataHome();
std::string xdgConfigHome();

}  // namespace zk
