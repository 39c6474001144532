#pragma once
// What one game reads and keeps on disk: the folders of its data files and
// of the player's (program_folder.h), the store of the settings kept from one
// game to the next (kept_settings.h) and what of the player's files could
// not be kept (keep_faults.h). main sets one up, a test or a tool its own,
// and hands it to the launcher and the game; two games never share one.

#include "platform/runtime/keep_faults.h"
#include "platform/runtime/kept_settings.h"
#include "platform/runtime/program_folder.h"

namespace zk {

class GameFiles {
public:
    GameFiles() = default;
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;

    Folders folders;
    KeepFaults faults;

    // The store of kept settings: nothing is kept until one is put in.
    KeptSettings& settings() {
        if (store_) return *store_;
        return nothing_;
    }
    const KeptSettings& settings() const {
        if (store_) return *store_;
        return nothing_;
    }
    // Keeps the settings in store (not owned, which outlives the game);
    // nullptr keeps nothing.
    void keepSettingsIn(KeptSettings* store) { store_ = store; }

private:
    NothingKept nothing_;
    KeptSettings* store_ = nullptr;
};

}  // namespace zk
