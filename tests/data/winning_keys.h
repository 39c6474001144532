#pragma once
// Can a level be won? The game itself plays it (HeadlessGame) while a search
// tries what a player does from each place where Zeffik stands: turn to one
// of eight headings with Left or Right, walk with Up for a while, then stop
// there or jump with Space. Every try runs frame by frame at a steady frame
// period until Zeffik lands. A try that shows "You Lose" is dropped; the
// first that shows "You Win" ends the search.
//
// Each state is played from once: places that round to one cell (a third of
// a block across, at one height) count as one, and so do moments of a walk
// that round to one small cell at one height and heading. A try ends as soon
// as its outcome is known: at the landing, when it shows a message or comes
// down on a place already reached. Under a limit on jumps, a place reached
// again with fewer jumps than before is new again (SearchLimits).
//
// Limits on what the search may do show what a level asks of a player: a
// level that no play within a limit wins asks for what the limit forbids.

#include <climits>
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
    // Every place found was played from: a search that found no win then
    // shows that no play it knows wins, rather than that it gave up.
    bool exhausted = false;
    // How many tries showed "You Lose".
    int losses = 0;
};

struct SearchLimits {
    // Turns away from the heading Zeffik starts with.
    bool turns = true;
    // Jumps from the last stretch before an edge: from where walking on
    // straight ahead would drop Zeffik within kEdgeMs (below).
    bool edgeTakeOffs = true;
    // The most jumps in one play.
    int jumps = INT_MAX;
    // The search gives up after playing from this many places.
    int places = 1000;
    // Under a limit on jumps, play first from the places reached with the
    // fewest jumps: each place is then played from once, the cheapest way to
    // try them all, but a win that needs every jump allowed is found last.
    // Otherwise higher places first, which finds a win by climbing soonest,
    // and a place reached again with fewer jumps is played from again.
    bool fewestJumpsFirst = false;
};

// Walking this long covers the stretch before an edge that edgeTakeOffs
// forbids: 125 units, a little under half a block.
constexpr int kEdgeMs = 250;

// frameMs is the time between two frames of the game, which changes how a
// jump flies.
WinSearch searchForAWin(const std::filesystem::path& level, int frameMs, const SearchLimits& limits = {});

}  // namespace zk::test
