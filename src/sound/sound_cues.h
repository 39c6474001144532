#pragma once
// Which sounds one step of the rules makes, from what the step told
// (game/step_events.h) and nothing else: the rules' state is never read.
// A footstep where a foot comes down in the walking cycle, the take-off, a
// landing soft or hard by the speed of the fall, a bump when Zeffik first
// walks into a block's side, and the outcome's own sound.

#include <cstdint>
#include <vector>

#include "game/step_events.h"
#include "sound/sound_bank.h"

namespace zk {

// A landing at this vertical speed or faster (tenths of a world unit a
// millisecond) is a hard one: a jump comes down on its own level at 20, a
// jump down one block at about 26, a walk off one block's edge at about 17.
inline constexpr float kHardLandingSpeed = 24.0f;

// The frames of the walking cycle (1 to 20) at which a foot comes down: the
// cycle's two halves begin there.
inline constexpr int16_t kFootfallFrames[] = {1, 11};

// A sound to start and how loud, 0 to 1, before the player's volumes.
struct Cue {
    Sound sound = Sound::footstep;
    float loudness = 1.0f;
    bool operator==(const Cue&) const = default;
};

class SoundCues {
public:
    // The sounds of the step whose events these are, the outcome's last.
    std::vector<Cue> of(const StepEvents& events);

private:
    // The half of the walking cycle the last step walked in, 0 before any.
    int half_ = 0;
    bool bumping_ = false;
};

}  // namespace zk
