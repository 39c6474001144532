// The per-frame update: elapsed time, the player state machine, the collision
// step, then the animation time. Motion follows the tick counter, not the
// frame count. Any run-time error abandons the rest of the update; what was
// done before it stays.

#include "game/frmZeffik.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"

namespace zk {

namespace {
// A clock advanced by dt, stored back as a 32-bit whole number.
int32_t advance(int32_t clock, double dt) { return toInt32(double(clock) + dt); }

// Animation frame first + ((clock div step) mod count).
int16_t frameOf(int32_t clock, int32_t step, int32_t count, int32_t first) {
    return narrow16(add32(imod(idiv(clock, step), count), first));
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
            animframe = frameOf(walkclock, 40, 20, 1);
        }
        if (keystate[vbKeyDown]) {
            player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, 0, toFloat(-walkspeed * dt));
            walkclock = advance(walkclock, -dt);
            // Walking back plays the cycle backwards: 20 down to 1.
            animframe = narrow16(sub32(20, imod(idiv(walkclock, 40), 20)));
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
        if (animframe >= 25) {
            playerstate = airborne;
            stateclock = 0;
            vspeed = -20.0f;
            jumpforward = 1.0f;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, 80, 6, 21);
        }
        break;

    case airborne: {
        // Gravity is tied to the walking speed; a negative vspeed moves up.
        vspeed = toFloat(vspeed + (walkspeed * dt) * 0.1);
        const float rise = toFloat((-double(vspeed) * dt) * 0.1);
        const float forward = toFloat(((walkspeed * dt) * 2) * jumpforward);
        player->AddTranslation(D3DRMCOMBINE_BEFORE, 0, rise, forward);
        stateclock = advance(stateclock, dt);
        animframe = vspeed < 0 ? frameOf(stateclock, 80, 4, 26) : frameOf(stateclock, 80, 6, 30);
        break;
    }

    case landing:
        if (animframe >= 40) {
            playerstate = walking;
            stateclock = 0;
            animframe = 0;
            vspeed = 0.0f;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, 80, 6, 36);
        }
        break;

    case shiftactiona:
        if (animframe >= 50) {
            playerstate = shiftactionb;
            stateclock = 0;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, 40, 10, 41);
        }
        break;

    case shiftactionb:
        if (animframe >= 60) {
            playerstate = walking;
            animframe = 0;
        } else {
            stateclock = advance(stateclock, dt);
            animframe = frameOf(stateclock, 40, 10, 51);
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
