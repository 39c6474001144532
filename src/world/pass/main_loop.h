#pragma once
// The game's main loop, one pass at a time. The game window's resize handler
// makes a MainLoop, its render target, and then runs one pass after another
// until the program is asked to end (Escape, an error nothing handles, a
// stop signal, the window closed: the toolkit's quitting(), see
// platform/window/toolkit.h); then Form_Resize returns. A pass that finds
// the end asked for goes no further: no hook, no update and no frame after
// it. Tests, benchmarks and tools make a MainLoop of their own and run as
// many passes as they need.
//
// One pass: the level started again if R (or a pad's Start) was pressed since
// the pass before, a new render target if that or a resize asked for one,
// then the update, unless the game is paused (world/pass/game_pause.h)
// (doanimation, which reads the clock), the overlays, the words over the
// picture, the scene step, clear, render, present, and the message step (DoEvents), where the handlers of the
// window's pending events run. From the update on, a failing statement is
// skipped and the next one runs.
//
// A recorder or a replayer needs no more than this: every clock reading of a
// pass goes through the game's clock, whose source can be replaced
// (platform/runtime/clock.h), the game's pass hooks (world/run/pass_hooks.h)
// are called where a pass begins, its update is done and its message step is
// done, and the running loop's passnumber() says in which pass a key or mouse
// event reaches its handler (in the pass's message step, or while a message
// box of its update is open). Events come from the toolkit's doEvents, which
// a replayer can stand in for.

#include <cstdint>

#include "game/frmZeffik.h"
#include "game/step_events.h"
#include "world/pass/game_context.h"
#include "world/pass/game_pause.h"
#include "world/pass/sound_switch.h"
#include "world/view/overlays.h"
#include "world/words/on_screen_help.h"

namespace zk {

class MainLoop {
public:
    // The running loop of the game of context until it is destroyed: a
    // resize of its window from now on asks it for a new render target (see
    // Form_Resize). Presses of F2, F3, F4 and F5 from now on switch the
    // overlays, and of F1 the panel of keys.
    explicit MainLoop(GameContext& context);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // A clipper bound to the window, an 800 x 600 device drawing for it, and
    // a viewport through the camera centred on the device, then a message
    // step. Errors here are not handled.
    void makerendertarget();
    // A new render target before the next pass: the window was resized.
    void requestrendertarget() { newtarget_ = true; }

    // Starts the level again as the launcher's Play does (frmZeffik::
    // restartlevel), in the same window: the overlays and the words over the
    // picture start afresh too, and a new render target is made. Errors are
    // not handled, as they are not when Play loads a level.
    void restartlevel();

    // One pass of the loop, as above (nothing once the game has ended);
    // with rules false, one with no update
    // (the level maker's while the player builds: the level drawn as in
    // play, Zeffik still, the handlers run).
    void runpass(bool rules = true);
    // Whether the program was asked to end, or the player leaves the game
    // (L, N: GameContext::leaving): the loop runs no more passes.
    bool ended() const;

    // The number of the pass running now, or of the last one run: 0 before
    // the first pass, 1 in the first.
    uint64_t passnumber() const { return passes_; }

    frmZeffik& game() const { return game_; }
    // What the rules step of the running or the last pass did.
    const StepEvents& events() const { return events_; }
    GameContext& context() const { return context_; }
    const GamePause& pause() const { return pause_; }

private:
    void readleaving();

    GameContext& context_;
    frmZeffik& game_;
    MainLoop* outer_;
    Overlays overlays_;
    OnScreenHelp words_;
    GamePause pause_;
    SoundSwitch sound_;
    uint32_t seenrestarts_;
    uint32_t seenleaves_;
    uint32_t seennexts_;
    bool wonhere_ = false;  // "You Win" came since the level started
    bool newtarget_ = false;
    uint64_t passes_ = 0;
    StepEvents events_;
};

// Where a viewport of viewportsize starts so that it sits centred on a device
// of devicesize: the 16-bit difference (Overflow when it does not fit), as a
// float, halved, rounded to the nearest whole number with ties to even.
int32_t centreoffset(int16_t devicesize, int16_t viewportsize);

}  // namespace zk
