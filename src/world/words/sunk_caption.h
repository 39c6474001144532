#pragma once
// When Zeffik stands sunk in a block (to the rules he is inside it, as a jump
// at a step with a higher block right behind it leaves him, and a move
// sideways is undone), a caption says how he gets out: the game's own rules,
// run ahead on a copy of him (world/view/landing_marker.h), tell whether a
// jump from where he stands frees him, or one while walking forward, or one
// once he has turned; where none does, R starts the level again. The caption goes once he is out.
// Nothing here changes a field of the game or a rule.

#include <glm/vec3.hpp>

#include "game/frmZeffik.h"
#include "world/view/landing_marker.h"

namespace zk {

// The ways out the caption can tell.
enum class WayOut { notsunk, jump, walkingjump, turnedjump, restart };
// Its words, in English (shown in the player's language).
const char* wayoutcaption(WayOut way);

class SunkCaption {
public:
    // Once a frame, after the update.
    void update(frmZeffik& game);
    // The way out it tells now.
    WayOut shown() const { return shown_; }

private:
    WayOut wayout(const frmZeffik& game);

    LandingMarker marker_;
    WayOut shown_ = WayOut::notsunk;
    // Where he stood and which way he faced when the way out was found: it
    // holds while he stands so.
    glm::vec3 at_{0.0f};
    float heading_ = 0.0f;
};

}  // namespace zk
