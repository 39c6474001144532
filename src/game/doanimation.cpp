// The per-frame update: elapsed time, the player state machine, the collision
// step, then the animation time. Motion follows the tick counter, not the
// frame count. Any run-time error abandons the rest of the update; what was
// done before it stays.

#include "game/frmZeffik.h"
#include "game/motion.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"

namespace zk {

namespace {
// A clock advanced by dt, stored back as a 32-bit whole number.
int32_t advance(int32_t clock, double dt) { return toInt32(double(clock) + dt); }

// A run of the model's animation frames: the first, how many the run cycles
// through and how many milliseconds of its clock each lasts.
struct FrameRun {
    int32_t first;
    int32_t count;
    int32_t step;
};

// Walking and the Shift action move at 40 ms a frame, the jump at 80.
constexpr int32_t kQuickFrameMs = 40;
constexpr int32_t kJumpFrameMs = 80;
// The runs of each state. The take-off and the landing would cycle through
// six frames but end at kTakeoffEnd and kLandingEnd; the Shift action's
// halves end at the tenth frame.
constexpr FrameRun kWalkFrames{1, 20, kQuickFrameMs};
constexpr FrameRun kTakeoffFrames{21, 6, kJumpFrameMs};
constexpr FrameRun kRisingFrames{26, 4, kJumpFrameMs};
constexpr FrameRun kFallingFrames{30, 6, kJumpFrameMs};
constexpr FrameRun kLandingFrames{36, 6, kJumpFrameMs};
constexpr FrameRun kShiftFramesA{41, 10, kQuickFrameMs};
constexpr FrameRun kShiftFramesB{51, 10, kQuickFrameMs};
// The frame at which a state is over: reached, the next update moves on.
constexpr int16_t kTakeoffEnd = 25;
constexpr int16_t kLandingEnd = 40;
constexpr int16_t kShiftEndA = 50;
constexpr int16_t kShiftEndB = 60;

// Animation frame first + ((clock div step) mod count).
int16_t frameOf(int32_t clock, const FrameRun& run) {
    return narrow16(add32(imod(idiv(clock, run.step), run.count), run.first));
}

// The walking cycle played backwards: count down to 1.
int16_t backwardFrameOf(int32_t clock, const FrameRun& run) {
    return narrow16(sub32(run.count, imod(idiv(clock, run.step), run.count)));
}
}  // namespace

void frmZeffik::doanimation() {
    // Elapsed time since the previous update's second tick reading.
    const int32_t t1 = static_cast<int32_t>(GetTickCount());
    double dt = 0;
    try {
        dt = sub32(t1, lasttick);
    } catch (const RuntimeError&) {
        // The counter passed from 2^31 - 1 to -2^31 since the last update. This
        // update is lost; measuring again from now gives the next one a sound
        // elapsed time.
        lasttick = static_cast<int32_t>(GetTickCount());
        throw;
    }
    lasttick = static_cast<int32_t>(GetTickCount());

    const D3DVECTOR start = player->GetPosition(world.get());

    switch (playerstate) {
    case walking:
        if (keystate[vbKeyLeft]) player->AddRotation(D3DRMCOMBINE_BEFORE, 0, -1, 0, toFloat(turnrate * dt));
        if (keystate[vbKeyRight]) player->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, toFloat(turnrate * dt));
        if (keystate[vbKeyUp]) {
            player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, toFloat(walkspeed * dt));
            walkclock = advance(walkclock, dt);
            animframe = frameOf(walkclock, kWalkFrames);
        }
        if (keystate[vbKeyDown]) {
            player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, toFloat(-walkspeed * dt));
            walkclock = advance(walkclock, -dt);
            animframe = backwardFrameOf(walkclock, kWalkFrames);
        }
        if (keystate[vbKeySpace]) {
            playerstate = takeoff;
            stateclock = 0;
        }
        // Shift is tested last, so it wins over Space.
        if (keystate[vbKeyShift]) {
            playerstate = shiftactiona;
            stateclock = 0;
        }
        break;

    case takeoff:
        if (animframe >= kTakeoffEnd) {
            playerstate = airborne;
            stateclock = 0;
            vspeed = kTakeoffSpeed;
            jumpforward = kJumpForward;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, kTakeoffFrames);
        }
        break;

    case airborne: {
        // Gravity is tied to the walking speed; a negative vspeed moves up.
        vspeed = toFloat(vspeed + (walkspeed * dt) * kSpeedTenths);
        const float rise = toFloat((-double(vspeed) * dt) * kSpeedTenths);
        const float forward = toFloat(((walkspeed * dt) * kJumpForwardTimes) * jumpforward);
        player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, rise, forward);
        stateclock = advance(stateclock, dt);
        animframe = vspeed < 0 ? frameOf(stateclock, kRisingFrames) : frameOf(stateclock, kFallingFrames);
        break;
    }

    case landing:
        if (animframe >= kLandingEnd) {
            playerstate = walking;
            stateclock = 0;
            animframe = 0;
            vspeed = 0.0f;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, kLandingFrames);
        }
        break;

    case shiftactiona:
        if (animframe >= kShiftEndA) {
            playerstate = shiftactionb;
            stateclock = 0;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, kShiftFramesA);
        }
        break;

    case shiftactionb:
        if (animframe >= kShiftEndB) {
            playerstate = walking;
            animframe = 0;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, kShiftFramesB);
        }
        break;

    default:
        break;
    }

    const D3DVECTOR moved = player->GetPosition(world.get());
    blockcollision(start, moved);

    if (animset) animset->SetTime(float(animframe));
}

}  // namespace zk
