#pragma once
// The player's own files, in the XDG base directories (runtime/xdg_folders.h):
// - levels in $XDG_DATA_HOME/zeffik3d/levels/ (~/.local/share/...), made if
//   missing so that the player finds where to put them;
// - the kept switches and choices in $XDG_CONFIG_HOME/zeffik3d/zeffik3d.conf
//   (~/.config/...), an INI file.
// A folder that cannot be made, or a file that is missing, damaged or cannot
// be written, never stops the game: nothing is kept then. Without a base
// folder (HOME unset, XDG_* relative) nothing is kept there either, and the
// player is told once on standard error.

#include <memory>

#include "platform/runtime/game_files.h"

namespace zk {

// Sets files' player's folders and keeps its settings in the store returned,
// which must outlive the game; what cannot be kept is told to files' faults,
// in the player's language.
// Call once the QApplication exists.
std::unique_ptr<KeptSettings> usePlayerFiles(GameFiles& files);

// The store of the player's kept settings alone, to read them (--help reads
// the player's keys); nullptr without a configuration folder. Makes no
// folder; what cannot be kept is told to faults.
std::unique_ptr<KeptSettings> playerSettings(KeepFaults& faults);

}  // namespace zk
