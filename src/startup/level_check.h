#pragma once
// zeffik3d --check LEVEL...: whether each level can be won, told one line a
// level on standard output, with no display and no window. Each level is
// solved (solve/solver.h) at 16 ms a frame, and at 10 and 33 ms too unless
// one frame time is asked for; the traps are looked for at the first frame
// time. The lines, in the player's language:
//   01-first-steps.txt: can be won in 4 moves (10, 16 and 33 ms)
//   x.txt: cannot be won at 16 ms (812 places tried; also at 10 and 33 ms): no play of the kinds tried wins (...)
//   y.txt: undecided after 20000 places
//   z.txt: <the loader's error, as the game words it>
// and a level with traps adds ", 2 trap places (the first at x 1, z 3, height level 0)";
// where the search for them ran out of time, ", traps not known after N places".

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace zk {

// The exit status of a check: every level can be won at the first frame
// time; some cannot be won or does not load; some is undecided and none of
// those.
enum CheckStatus : int { kAllWon = 0, kSomeFailed = 1, kSomeUndecided = 3 };

// The places the solver plays from before it calls a level undecided, and
// the time it takes at most: a level of 51 blocks is decided within it on one
// core, or told undecided.
constexpr int kCheckedPlaces = 20000;
constexpr std::chrono::milliseconds kCheckedTime{10000};

// Checks levels (their paths) with the data files of gameFolder, at frameMs
// only, or at the game's three frame times when frameMs is 0, and writes the
// lines to out; returns the exit status.
int checklevels(const std::vector<std::string>& levels, int frameMs, const std::string& gameFolder,
                std::FILE* out = stdout, int places = kCheckedPlaces, std::chrono::milliseconds time = kCheckedTime);

}  // namespace zk
