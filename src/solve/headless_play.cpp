/*
 * Runs a level under the game's own rules on a clock that, once started, only frame moves on. Both
 * constructors install the clock source and the program folder before building the level, then
 * call startclock. After that a caller mixes key presses with calls to frame, and can jump back
 * with restore.
 */
#include "solve/headless_play.h"

#include <cmath>

#include "game/blockbox.h"
#include "game/rules_step.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "world/level/storeblock.h"

namespace zk {

HeadlessPlay::HeadlessPlay(const std::filesystem::path& level, const std::filesystem::path& gameFolder) {
    // The source captures this, so the object must stay where it was built.
    game_.clock.setSource([this] { return static_cast<uint32_t>(ticks_); });
    files_.folders.program = gameFolder.string();
    launcher_.Tag = level.string();
    game_.Form_Load();
    // The update poses Zeffik's model for the picture; no rule reads the
    // pose, and nothing here is drawn.
    game_.animset.reset();
    startclock();
}

HeadlessPlay::HeadlessPlay(const std::vector<LevelRecord>& blocks, const std::filesystem::path& gameFolder) {
    game_.clock.setSource([this] { return static_cast<uint32_t>(ticks_); });
    files_.folders.program = gameFolder.string();
    game_.storeconstants();
    game_.buildframes();
    game_.blockcount = 0;
    for (const LevelRecord& block : blocks) storeblock(game_, block);
    startclock();
}

void HeadlessPlay::startclock() {
    // The first update measures from here.
    ticks_ = 1000;
    // A first frame(16) then puts the clock at 1016, 16 ms past lasttick.
    game_.lasttick = ticks_;
}

// ticks_ is not wound back; lasttick moves up to it instead, so time run before the restore is not
// counted in the next step.
void HeadlessPlay::restore(const ZeffikMotion& motion) {
    setmotion(game_, motion);
    for (int16_t& key : game_.keystate) key = 0;
    game_.lasttick = ticks_;
}

StepEvents HeadlessPlay::frame(int ms) {
    ticks_ += ms;
    return steprules(game_, ShowOutcome::no);
}

D3DVECTOR HeadlessPlay::position() const { return game_.player->GetPosition(game_.world.get()); }

double HeadlessPlay::heading() const {
    D3DVECTOR direction, up;
    game_.player->GetOrientation(game_.world.get(), direction, up);
    // Direction (0, 0, 1) gives 0 and (1, 0, 0) gives pi/2.
    return std::atan2(direction.x, direction.z);
}

bool HeadlessPlay::sunk() const {
    const D3DVECTOR p = position();
    for (int i = 0; i < game_.blockcount; ++i)
        if (onfootprint(game_.blockx[i], game_.blockz[i], p.x, p.z) && insideband(game_.blocky[i], p.y)) return true;
    return false;
}

}  // namespace zk
