#pragma once
// The words over the picture, brought up to date once a frame by the main
// loop after the overlays: F1 shows and hides the panel of every key and pad
// button (platform/keys/key_table.h), each switch confirms what it has put on, and
// the captions fade as they are timed (world/words/captions.h), the run's time
// is shown (world/words/run_timer.h), and what of the player's files could not be
// kept is said (platform/runtime/keep_faults.h), and how Zeffik gets out of
// a block he is sunk in (world/words/sunk_caption.h). None of it changes
// a field of the game window or a rule; F1 reaches the handlers and the key
// table as every key does.

#include <cstdint>

#include "game/frmZeffik.h"
#include "platform/keys/keys.h"
#include "world/words/run_timer.h"
#include "world/words/sunk_caption.h"
#include "world/words/switch_captions.h"

namespace zk {

// Fills panel with the table of keys, hidden, in the language of toolkit.
void fillhelppanel(const Toolkit& toolkit, ScreenPanel& panel);

class OnScreenHelp {
public:
    // Presses of F1 and switches in game's window from here on are answered.
    explicit OnScreenHelp(const frmZeffik& game);
    // Once a frame; run is the game's run, whose time is shown.
    void update(frmZeffik& game, const RunShown& run);

private:
    uint32_t seenF1_;
    SwitchCaptions switches_;
    RunTimer timer_;
    SunkCaption sunk_;
};

}  // namespace zk
