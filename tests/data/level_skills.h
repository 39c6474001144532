#pragma once
// What each shipped level asks of a player, and the game's solver's searches
// that show it (solve/solver.h): no play within a limit wins, the search
// tried every place it found, and the search that may do what the limit
// forbids wins. The level tests prove it; the level search's benchmark times
// the same searches.

#include <ostream>
#include <string>
#include <vector>

#include "solve/solver.h"

namespace zk::test {

enum class Skill {
    Turning,      // no win while heading straight on
    EdgeTakeOff,  // no win without jumping from the last stretch before an edge
    AvoidingRed,  // plays that come down on red blocks lose
    Climbing,     // no win with fewer jumps than the level's steps
};

struct Asks {
    const char* level = nullptr;  // its file name in the game folder
    Skill skill = Skill::Turning;
    int frameMs = 16;
    // For Climbing: the fewest jumps that win.
    int jumps = 0;
};

// "04-mind-the-gap.txt at 10 ms", for a test's report.
void PrintTo(const Asks& asks, std::ostream* out);

// Every level's skills at the frame periods the tests play them at.
std::vector<Asks> whatTheLevelsAsk();
// A name for a test or a benchmark: "04_mind_the_gap_Climbing_10ms".
std::string nameOf(const Asks& asks);

// The frame periods every level is played at: at 10 ms the upward speed
// passes exactly through 0 at the top of a jump, which turns a jump over open
// ground into a straight drop; at 33 ms the jump is 33 units lower.
constexpr int kFramePeriods[] = {10, 16, 33};

// The solver's options for a level of the game folder played at frameMs,
// with every kind of play.
SolveOptions playedAt(int frameMs);

// For the skills that a limit shows: the search that must find no win, and
// the one that may do it and must.
SolveOptions forbidding(const Asks& asks);
SolveOptions allowing(const Asks& asks);

}  // namespace zk::test
