#pragma once
// A recorded run played in the game window on screen (zeffik3d --replay):
// the same updates at the recorded clock, paced to the time they took, until
// the recording's end, which ends the program. Each message box stays open as
// long as it was in the run, then closes by itself. Escape still ends it
// sooner.

#include <memory>

#include "game/frmZeffik.h"
#include "world/run/run_file.h"

namespace zk {

class RunPlayer;

// From now on game's main loop plays run: call before the window is shown.
// Lives until the program ends.
void replayinwindow(frmZeffik& game, RunFile run);

}  // namespace zk
