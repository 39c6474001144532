#pragma once
// M (or a pad's left shoulder) in play: each press goes on to the next
// sound mode (music and sounds, sounds only, silent), which is kept for the
// next run, and a caption says which, as the other switches do. A game
// without sound (sound/game_sound.h) takes no notice.

#include <cstdint>

#include "game/frmZeffik.h"
#include "sound/game_sound.h"
#include "sound/sound_levels.h"

namespace zk {

// What the caption says of mode, in English, marked for the translators
// (window/translation.h).
const char* soundcaption(SoundMode mode);

class SoundSwitch {
public:
    // Presses in game's window from here on are answered.
    explicit SoundSwitch(const frmZeffik& game);
    // Once a frame, before the words over the picture fade; sound is the
    // game's, or nullptr. Also looks after the device (sound/sound_output.h).
    void update(frmZeffik& game, GameSound* sound);

private:
    uint32_t seen_;
};

}  // namespace zk
