// The per-frame update: elapsed time, the player state machine, the collision
// step, then the animation time; game/rules_step.h runs it. Motion follows the
// tick counter, not the frame count. Any run-time error abandons the rest of
// the update; what was done before it stays.

#include "game/frmZeffik.h"
#include "game/motion.h"
#include "game/step_events.h"
#include "platform/keys/key_table.h"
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
// The runs of the states that are not timed.
constexpr FrameRun kWalkFrames{1, 20, kQuickFrameMs};
constexpr FrameRun kRisingFrames{26, 4, kJumpFrameMs};
constexpr FrameRun kFallingFrames{30, 6, kJumpFrameMs};

// What changes besides the state when a timed state is over.
enum class StateEnd {
    launch,  // airborne at the take-off speed, forward as a jump goes
    stop,    // no vertical speed left
    none,
};

// A state that plays its frames on stateclock until a frame is reached; the
// update after that moves on to the next state.
struct TimedState {
    int16_t state;
    FrameRun frames;
    int16_t lastframe;
    int16_t next;
    bool clockrestarts;  // stateclock back to 0 for the next state
    bool framerestarts;  // animframe back to 0 for the next state
    StateEnd end;
};

// The take-off and the landing would cycle through six frames but end at
// their fifth; the Shift action's halves end at their tenth.
constexpr TimedState kTimedStates[] = {
    {takeoff, {21, 6, kJumpFrameMs}, 25, airborne, true, false, StateEnd::launch},
    {landing, {36, 6, kJumpFrameMs}, 40, walking, true, true, StateEnd::stop},
    {shiftactiona, {41, 10, kQuickFrameMs}, 50, shiftactionb, true, false, StateEnd::none},
    {shiftactionb, {51, 10, kQuickFrameMs}, 60, walking, false, true, StateEnd::none},
};

const TimedState* timedstate(int16_t state) {
    for (const TimedState& t : kTimedStates)
        if (t.state == state) return &t;
    return nullptr;
}

// Animation frame first + ((clock div step) mod count).
int16_t frameOf(int32_t clock, const FrameRun& run) {
    return narrow16(add32(imod(idiv(clock, run.step), run.count), run.first));
}

// The walking cycle played backwards: count down to 1.
int16_t backwardFrameOf(int32_t clock, const FrameRun& run) {
    return narrow16(sub32(run.count, imod(idiv(clock, run.step), run.count)));
}
}  // namespace

void frmZeffik::doanimation(StepEvents& events) {
    // Elapsed time since the previous update's second tick reading.
    const int32_t t1 = static_cast<int32_t>(clock.GetTickCount());
    double dt = 0;
    try {
        dt = sub32(t1, lasttick);
    } catch (const RuntimeError&) {
        // The counter passed from 2^31 - 1 to -2^31 since the last update. This
        // update is lost; measuring again from now gives the next one a sound
        // elapsed time.
        lasttick = static_cast<int32_t>(clock.GetTickCount());
        throw;
    }
    lasttick = static_cast<int32_t>(clock.GetTickCount());

    const D3DVECTOR start = player->GetPosition(world.get());

    if (playerstate == walking) {
        const int16_t walkedfrom = animframe;
        if (keystate[keyfor(KeyAction::turnLeft)])
            player->AddRotation(D3DRMCOMBINE_BEFORE, 0, -1, 0, toFloat(turnrate * dt));
        if (keystate[keyfor(KeyAction::turnRight)])
            player->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, toFloat(turnrate * dt));
        if (keystate[keyfor(KeyAction::walkForward)]) {
            player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, toFloat(walkspeed * dt));
            walkclock = advance(walkclock, dt);
            animframe = frameOf(walkclock, kWalkFrames);
        }
        if (keystate[keyfor(KeyAction::walkBack)]) {
            player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, toFloat(-walkspeed * dt));
            walkclock = advance(walkclock, -dt);
            animframe = backwardFrameOf(walkclock, kWalkFrames);
        }
        if (animframe != walkedfrom) events.walkstep = animframe;
        if (keystate[keyfor(KeyAction::jump)]) {
            playerstate = takeoff;
            stateclock = 0;
        }
        // Shift is tested last, so it wins over Space.
        if (keystate[keyfor(KeyAction::showOff)]) {
            playerstate = shiftactiona;
            stateclock = 0;
        }
    } else if (playerstate == airborne) {
        // Gravity is tied to the walking speed; a negative vspeed moves up.
        vspeed = toFloat(vspeed + (walkspeed * dt) * kSpeedTenths);
        const float rise = toFloat((-double(vspeed) * dt) * kSpeedTenths);
        const float forward = toFloat(((walkspeed * dt) * kJumpForwardTimes) * jumpforward);
        player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, rise, forward);
        stateclock = advance(stateclock, dt);
        animframe = vspeed < 0 ? frameOf(stateclock, kRisingFrames) : frameOf(stateclock, kFallingFrames);
    } else if (const TimedState* timed = timedstate(playerstate)) {
        if (animframe >= timed->lastframe) {
            playerstate = timed->next;
            if (timed->clockrestarts) stateclock = 0;
            if (timed->framerestarts) animframe = 0;
            switch (timed->end) {
            case StateEnd::launch:
                vspeed = kTakeoffSpeed;
                jumpforward = kJumpForward;
                events.tookoff = true;
                break;
            case StateEnd::stop: vspeed = 0.0f; break;
            case StateEnd::none: break;
            }
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, timed->frames);
        }
    }

    const D3DVECTOR moved = player->GetPosition(world.get());
    blockcollision(start, moved, events);

    if (animset) animset->SetTime(float(animframe));
}

}  // namespace zk
