/*
 * Keeps a caption up while Zeffik stands inside a block, telling how he gets out. Once a frame
 * update tests the place he stands at, has wayout try jumps through the marker when it needs a new
 * answer, and puts the words for it in the sunk row. The answer is kept with his place and
 * heading.
 */
#include "world/words/sunk_caption.h"

#include <optional>

#include "platform/scene/frame.h"
#include "platform/window/translation.h"
#include "world/view/behind_view.h"
#include "world/view/overlays.h"
#include "world/words/captions.h"

namespace zk {

namespace {

// The other ways he may face for a jump out: a quarter turn either way, and
// round.
constexpr float kTurnsTried[] = {1.5707964f, -1.5707964f, 3.1415927f};

}  // namespace

const char* wayoutcaption(WayOut way) {
    switch (way) {
    case WayOut::jump: return translatable("captions", "Sunk in a block: Space jumps him out");
    case WayOut::walkingjump: return translatable("captions", "Sunk in a block: Up and Space together jump him out");
    case WayOut::turnedjump:
        return translatable("captions", "Sunk in a block: turn with Left or Right, then Space jumps him out");
    case WayOut::restart: return translatable("captions", "Sunk in a block, and no jump gets him out: R starts again");
    case WayOut::notsunk: break;
    }
    return "";
}

// The simplest way is tried first and the first that works is the answer, so a turn is told only
// when both jumps straight ahead fail, as at a step with a wall behind it.
WayOut SunkCaption::wayout(const frmZeffik& game) {
    // A jump frees him when it does not end in a block again.
    const auto frees = [&](bool walking, float turn) {
        const std::optional<glm::vec3> end = marker_.jumpwith(game, kFirstPeriod, walking, turn);
        // A run that gives no end counts as no way out.
        return end && !insideablock(game, *end);
    };
    if (frees(false, 0.0f)) return WayOut::jump;
    if (frees(true, 0.0f)) return WayOut::walkingjump;
    for (const float turn : kTurnsTried)
        if (frees(false, turn) || frees(true, turn)) return WayOut::turnedjump;
    return WayOut::restart;
}

void SunkCaption::update(frmZeffik& game) {
    if (!game.scene || !game.player || !game.world) return;
    const D3DVECTOR feet = game.player->GetPosition(game.world.get());
    const glm::vec3 at(feet.x, feet.y, feet.z);
    const bool standing = game.playerstate == walking || game.playerstate == landing;
    WayOut way = WayOut::notsunk;
    if (standing && insideablock(game, at)) {
        const float heading = headingof(game);
        // A new answer can cost eight jumps, two ahead and two for each of three turns, so the
        // last one is used again while place and heading are exactly equal.
        way = shown_ != WayOut::notsunk && at == at_ && heading == heading_ ? shown_ : wayout(game);
        at_ = at;
        heading_ = heading;
    }
    if (way == shown_) return;
    shown_ = way;
    SceneOverlay& overlay = game.scene->overlay();
    if (way == WayOut::notsunk)
        hidecaption(overlay, kSunkRow);
    else
        showcaption(game.clock, overlay, kSunkRow, game.translate("captions", wayoutcaption(way)), kCaptionStays);
}

}  // namespace zk
