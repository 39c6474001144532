#pragma once
// Can a level be won? The game itself plays it (HeadlessGame) while a search
// tries what a player does from each place where Zeffik stands: turn to one
// of eight headings with Left or Right, walk with Up for a while, then stop
// there or jump with Space. Every try runs frame by frame at a steady frame
// period until Zeffik walks again. A try that shows "You Lose" is dropped; the
// first that shows "You Win" ends the search.

#include <filesystem>
#include <optional>
#include <string>

namespace zk::test {

struct WinSearch {
    // The keys of the winning play, step by step ("Right to 90 degrees, Up
    // for 300 ms, Space"); nothing when no play that was tried wins.
    std::optional<std::string> keys;
    // How many standing places the search played from.
    int places = 0;
};

// frameMs is the time between two frames of the game, which changes how a
// jump flies.
WinSearch searchForAWin(const std::filesystem::path& level, int frameMs);

}  // namespace zk::test
