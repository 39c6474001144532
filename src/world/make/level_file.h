#pragma once
// A level file as the maker opens and saves it. Saving writes the whole file
// through a temporary file in the same folder that then takes its name, so
// a failed save leaves the old file as it was, and reads what it wrote back
// through the game's own loader, so that a file the game would refuse is
// told at once, never found later.

#include <optional>
#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/program_folder.h"
#include "world/make/level_draft.h"

namespace zk {

// Why the game's loader refuses the level file at path, loading it with
// the data files of folders as a game does (headless: nothing is drawn);
// nothing when it loads.
std::optional<RuntimeError> loaderfault(const std::string& path, const Folders& folders);

// A level file opened for the maker: its header and every record that could
// be read, and, when the game would not load it, why. A file that does not
// exist is a new, empty level with no fault (it is made on the first save).
struct OpenedLevel {
    LevelDraft draft;
    std::optional<RuntimeError> fault;
    bool isnew = false;
};
OpenedLevel openlevel(const std::string& path, const Folders& folders);

// What a save did: whether the file was written (when not, why, in
// writefault), and when it was, whether the game loads it (when not, why).
struct SaveOutcome {
    bool written = false;
    std::string writefault;
    std::optional<RuntimeError> loadfault;
    bool ok() const { return written && !loadfault; }
};
// Writes draft to path and reads it back; once written, the draft counts as
// saved. A save that fails changes nothing of the draft.
SaveOutcome savelevel(LevelDraft& draft, const std::string& path, const Folders& folders);

// A path in the player's levels folder for a level named name (a file name
// ending in .txt) that no file there has and that no shipped level has
// either (the launcher lists a shipped level in place of a player's of the
// same name): name itself when it is free, else with " 2", " 3", ... before
// its ending. Empty when folders has no player's levels folder.
std::string freelevelpath(const Folders& folders, const std::string& name);

// The level file at path, checked by the game's loader, copied whole into
// the player's levels folder under a free name (freelevelpath). The copy's
// path, or nothing with fault set: the loader's error, or why it could not
// be copied.
struct CopiedLevel {
    std::string path;
    std::optional<RuntimeError> loadfault;
    std::string copyfault;
};
CopiedLevel copyintoplayerlevels(const std::string& path, const Folders& folders, bool checked = true);

}  // namespace zk
