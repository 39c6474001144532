#pragma once
// Can a level be won? The solver plays it with the game's own rules step
// (game/rules_step.h), headless on a bare game window that draws nothing,
// and tries what a player does from each place where Zeffik stands: turn to
// one of eight headings with Left or Right, walk with Up for a while, then
// stop there or jump with Space. Every try runs frame by frame at one frame
// period until Zeffik stands again.
//
// Each state is played from once: places that round to one small cell at
// one height count as one, and so do moments of a walk that round to one
// small cell at one height and heading (the rest of the state, Zeffik's
// motion, is the same whenever he stands or walks). A try ends as soon as
// its outcome is known: a message, a landing on a place already reached.
//
// The verdict is one of three: won (the winning play, its moves and where
// they land), cannot be won (every place that the kinds of play tried reach
// was played from, and none wins: said only then), undecided (the search hit
// its limit of places or of time, or was cancelled). Beside it, what the
// places reached show: the traps (places that play reaches from which no
// play of the kinds tried wins any more, without starting the level again)
// and the places where Zeffik stands sunk inside a block, trap or not.
//
// A caller may rely on: the same level and options give the same verdict on
// one thread; on several the verdict is the same, but which winning play is
// found may differ. The solver touches no file but the level and the game
// folder's data files, records no run and shows nothing. Each call plays
// games of its own: calls on several threads at once do not meet.

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/level_records.h"
#include "platform/scene/d3drm_types.h"
#include "platform/window/toolkit.h"

namespace zk {

// The kinds of play the solver tries. Limits here show what a level asks of
// a player: a level that no play within a limit wins asks for what the
// limit forbids.
struct PlayKinds {
    // Turns away from the heading Zeffik starts with.
    bool turns = true;
    // Jumps from the last stretch before an edge: from where walking on
    // straight ahead would drop Zeffik within kEdgeMs.
    bool edgeTakeOffs = true;
    // The most jumps in one play.
    int jumps = INT_MAX;
};

// Walking this long covers the stretch before an edge that
// PlayKinds::edgeTakeOffs forbids: 125 units, a little under half a block.
constexpr int kEdgeMs = 250;

struct SolveOptions {
    // The time between two frames of the game, which changes how a jump
    // flies.
    int frameMs = 16;
    PlayKinds kinds;
    // The search ends undecided after playing from this many places...
    int places = 20000;
    // ... or after this long (zero: no limit of time).
    std::chrono::milliseconds time{0};
    // Threads that play side by side, each a game of its own.
    int threads = 1;
    // Play on after a win until every place reached is played from, so that
    // the traps are known (without it, the first win ends the search and
    // traps stays empty).
    bool findTraps = false;
    // Under a limit on jumps, play first from the places reached with the
    // fewest jumps, so that each place is played from once; otherwise higher
    // places first, which finds a win by climbing soonest.
    bool fewestJumpsFirst = false;
    // The folder holding the game's data files (the block meshes, Zeffik's
    // model): the program folder of platform/runtime/program_folder.h.
    std::filesystem::path gameFolder;
    // Set from another thread to end the search soon, undecided.
    const std::atomic<bool>* cancel = nullptr;
};

// The frame times a level is judged at: 16 ms, a frame of a 60 Hz screen,
// first; at 10 ms the upward speed passes exactly through 0 at the top of a
// jump, which turns a jump over open ground into a straight drop; at 33 ms
// the jump is 33 units lower.
constexpr int kFirstFrameMs = 16;
constexpr int kJudgedFrameMs[] = {10, 16, 33};

enum class Verdict : uint8_t { won, cannotwin, undecided };

// One stretch of a play: key (a key code of platform/keys/keys.h, 0 for
// none) held down for frames frames of the frame period, from the first
// frame of the stretch to its last; released between stretches.
struct HeldKey {
    int16_t key = 0;
    int frames = 0;
    bool operator==(const HeldKey&) const = default;
};

// A place where Zeffik stands: his position in the world, the grid cell he
// stands over and the height level of the block whose top he stands on, as
// a level file writes a block's (-1 on the ground).
struct StandingPlace {
    D3DVECTOR at{};
    int gridx = 0, gridz = 0, height = 0;
};

struct Solution {
    Verdict verdict = Verdict::undecided;
    // For won: the winning play from the level's start, frame by frame (a
    // new game played with these keys at frameMs wins), the same in words
    // ("Right to 90 degrees, Up for 300 ms, Space"), its moves (each a turn,
    // a walk and then a stop or a jump) and where each move ends: the places
    // he stands on, then where he lands on the win block.
    std::vector<HeldKey> play;
    std::string keys;
    int moves = 0;
    std::vector<StandingPlace> landings;
    // How many places the search played from, and how many tries showed
    // "You Lose".
    int places = 0;
    int losses = 0;
    // Every place reached was played from.
    bool exhausted = false;
    // With SolveOptions::findTraps and an exhausted search: the places play
    // reaches from which no play of the kinds tried wins, in the order the
    // search came to them (none when no play wins at all, where every place
    // is one).
    std::vector<StandingPlace> traps;
    // The places reached where Zeffik stands inside a block (in its band,
    // over its footprint: game/blockbox.h), in the order the search came to
    // them.
    std::vector<StandingPlace> sunk;
};

// Plays the level file with the game's own loader and rules. A level that
// does not load raises the loader's RuntimeError (platform/runtime/errors.h).
Solution solve(const std::filesystem::path& level, const SolveOptions& options);
// The same for a level that is not (yet) a file, as a level maker holds it:
// its records in order, stored as the loader stores them
// (world/level/storeblock.h). A record that the loader refuses raises its
// RuntimeError.
Solution solve(const std::vector<LevelRecord>& blocks, const SolveOptions& options);

// The kinds of play tried, in words for a reader ("turning to eight
// headings, walking, stopping and jumping, from the edge too"), and the
// sentence of a verdict of cannot be won ("no play of the kinds tried wins
// (turning ...)"), in the language of toolkit's translate (context
// "solver").
std::string kindsofplay(const PlayKinds& kinds, const Toolkit& toolkit);
std::string nowinwords(const PlayKinds& kinds, const Toolkit& toolkit);

}  // namespace zk
