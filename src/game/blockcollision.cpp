// Solid blocks and the outcome of a level, told in the step's events (the
// step shows it: game/rules_step.h). Every block is the same box around
// its stored position, whatever its mesh looks like (game/blockbox.h: its
// footprint, its band and its top). The top alone is compared in double and
// only the kept highest top is rounded to float.

#include "game/block_types.h"
#include "game/blockbox.h"
#include "game/frmZeffik.h"
#include "game/motion.h"
#include "game/step_events.h"
#include "platform/scene/frame.h"

namespace zk {

void frmZeffik::blockcollision(const D3DVECTOR& start, const D3DVECTOR& moved, StepEvents& events) {
    const float x0 = start.x, y0 = start.y, z0 = start.z;
    float x1 = moved.x, y1 = moved.y, z1 = moved.z;

    // Nothing sinks below the ground.
    if (y1 < 0) {
        player->SetPosition(world.get(), x1, 0, z1);
        const D3DVECTOR p = player->GetPosition(world.get());
        x1 = p.x, y1 = p.y, z1 = p.z;
        playerstate = landing;
        events.landed = vspeed;
    }

    // Which blocks are under the player, and the highest top among them.
    float highesttop = 0;
    int16_t topblock = 0;
    bool overblock = false;
    bool insideblock = false;
    for (int16_t i = 0; i < blockcount; ++i) {
        const double bx = blockx[i], by = blocky[i], bz = blockz[i];
        if (!onfootprint(bx, bz, x1, z1)) continue;
        overblock = true;
        if (insideband(by, y1)) insideblock = true;
        // Ties keep the earlier block. Two tops closer than a float step
        // still pick the higher one.
        const double top = blocktop(by);
        if (top > highesttop) {
            highesttop = toFloat(top);
            topblock = i;
        }
    }

    // A landing: this frame's move carried the player down through the top.
    if (y1 < y0 && y1 < highesttop && y0 > highesttop) {
        player->SetPosition(world.get(), x1, highesttop, z1);
        const D3DVECTOR p = player->GetPosition(world.get());
        x1 = p.x, y1 = p.y, z1 = p.z;
        playerstate = landing;
        events.landed = vspeed;
        switch (blockrole(blocktype[topblock])) {
        case BlockRole::radioactive: events.outcome = Outcome::lost; break;
        case BlockRole::win: events.outcome = Outcome::won; break;
        case BlockRole::plain: break;
        }
    } else if (insideblock) {
        // Into a wall: undo the horizontal move, keep the height.
        player->SetPosition(world.get(), x0, y1, z0);
        if (x1 != x0 || z1 != z0) events.bumped = true;
    }

    // Standing still in the air with no block under the player: fall straight down.
    if (vspeed == 0 && y1 > highesttop && !overblock) {
        vspeed = kFallStartSpeed;
        jumpforward = kFallForward;
        playerstate = airborne;
        events.fell = true;
    }
}

}  // namespace zk
