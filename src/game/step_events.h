#pragma once
// What one step of the rules did, as the rules decided it: the moments a
// listener may act on (a sound, a recorder, the best times) without looking
// at the record or at the words of a message box. Nothing here feeds back
// into the rules.

#include <cstdint>
#include <optional>

#include "platform/runtime/errors.h"

namespace zk {

// How a landing ended the level, if it did.
enum class Outcome : uint8_t {
    none,
    won,   // on the win block: "You Win"
    lost,  // on a radioactive block: "You Lose"
};

struct StepEvents {
    // The take-off is over: Zeffik left the ground in a jump.
    bool tookoff = false;
    // Nothing under him any more (he walked off a block's edge, or stood in
    // the air): a fall began.
    bool fell = false;
    // He came down on the ground or on a block's top, at this vertical speed
    // (vspeed, tenths of a world unit a millisecond, positive downwards).
    std::optional<float> landed;
    // He moved sideways into a block's side and that move was undone.
    bool bumped = false;
    // The walking cycle moved on to this frame of it (1 to 20); 0 when it did
    // not move on in this step. One event per step of the animation, however
    // many updates it holds.
    int16_t walkstep = 0;
    // The landing's outcome; the step shows it as the game does unless asked
    // not to.
    Outcome outcome = Outcome::none;
    // A run-time error abandoned the rest of the step; what was done before
    // it stays, and so do the events above.
    std::optional<RuntimeError> error;

    bool won() const { return outcome == Outcome::won; }
    bool lost() const { return outcome == Outcome::lost; }
};

}  // namespace zk
