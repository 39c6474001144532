/*
 * Copies Zeffik's transform and motion fields out of the game and back, as one value.
 */
#include "world/view/zeffik_motion.h"

#include "platform/scene/frame.h"

namespace zk {

ZeffikMotion motionof(const frmZeffik& game) {
    // Filled by position, so the order must match ZeffikMotion's members: vspeed and jumpforward
    // are both floats, and swapped they would still compile.
    return {game.player->transform(), game.playerstate, game.animframe, game.vspeed,
            game.jumpforward,         game.walkclock,   game.stateclock};
}

void setmotion(frmZeffik& game, const ZeffikMotion& motion) {
    game.player->setTransform(motion.player);
    game.playerstate = motion.playerstate;
    game.animframe = motion.animframe;
    game.vspeed = motion.vspeed;
    game.jumpforward = motion.jumpforward;
    game.walkclock = motion.walkclock;
    game.stateclock = motion.stateclock;
}

}  // namespace zk
