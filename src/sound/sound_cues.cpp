#include "sound/sound_cues.h"

#include <algorithm>

namespace zk {

namespace {

// How loud a landing is: the faster, the louder, from half loud at rest.
float landingloudness(float speed) { return std::clamp(0.5f + speed / 60.0f, 0.5f, 1.0f); }

// The half of the walking cycle frame lies in: 1 from the first footfall on,
// 2 from the second.
int halfof(int16_t frame) { return frame >= kFootfallFrames[1] ? 2 : 1; }

}  // namespace

std::vector<Cue> SoundCues::of(const StepEvents& events) {
    std::vector<Cue> cues;
    if (events.walkstep != 0) {
        // Walking on (or back) into the other half is a foot coming down; the
        // first step of a walk, however it starts, is one too.
        const int half = halfof(events.walkstep);
        if (half != half_) cues.push_back({Sound::footstep});
        half_ = half;
    }
    if (events.tookoff) {
        cues.push_back({Sound::takeoff});
        half_ = 0;
    }
    if (events.landed) {
        const float speed = *events.landed;
        cues.push_back({speed >= kHardLandingSpeed ? Sound::hardlanding : Sound::softlanding, landingloudness(speed)});
        half_ = 0;
    }
    // Held against a block's side, Zeffik bumps it once.
    if (events.bumped && !bumping_) cues.push_back({Sound::bump});
    bumping_ = events.bumped;
    if (events.won()) cues.push_back({Sound::win});
    if (events.lost()) cues.push_back({Sound::lose});
    return cues;
}

}  // namespace zk
