#pragma once
// One step of the rules, the one every player of the game runs once a frame
// (the main loop's pass, zeffik-replay, the landing ring's look-ahead on a
// copy, the tests' headless games): the update (timing and the player's
// state machine, game/doanimation.cpp), the collision step
// (game/blockcollision.cpp) and the outcome of a landing, a beep and a
// message box, shown through the toolkit. It returns what happened.

#include "game/frmZeffik.h"
#include "game/step_events.h"

namespace zk {

// Whether the step shows an outcome as the game does, or only tells it in
// its events (a look-ahead that lands on the win block wins nothing).
enum class ShowOutcome : bool { no, yes };

// One step of game's rules, reading game's clock. A run-time error abandons
// the rest of the step and is told in the events, not raised: the caller
// goes on with its frame.
StepEvents steprules(frmZeffik& game, ShowOutcome show = ShowOutcome::yes);

// Whether the outcome's beep is the toolkit's bell, or a sound that the
// game's sound has already played.
enum class Bell : bool { ring, sounded };

// The beep and the message box of outcome, as the step shows them, through
// window's toolkit.
void showoutcome(Window& window, Outcome outcome, Bell bell = Bell::ring);

}  // namespace zk
