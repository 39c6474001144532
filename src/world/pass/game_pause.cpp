/*
 * Stands between the game's clock and its former source and subtracts paused time from the
 * readings. passbegins() settles whether the pass is paused and marks the next reading as its
 * first, which reading() uses to time passes. In a replay the clock is left alone and the
 * recording decides.
 */
#include "world/pass/game_pause.h"

#include <algorithm>

#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "world/pass/game_context.h"
#include "world/words/captions.h"

namespace zk {

GamePause::GamePause(GameContext& context)
    : context_(context),
      game_(context.game),
      replay_(context.replaying != nullptr),
      seenP_(context.game.toolkit().presses().of(keyfor(KeyAction::pause))) {
    if (replay_) return;
    behind_ = game_.clock.source();
    game_.clock.setSource([this] { return reading(behind_ ? behind_() : systemTicks()); });
}

GamePause::~GamePause() {
    // The installed source captures this, so it must not outlive the object.
    if (!replay_) game_.clock.setSource(behind_);
}

uint32_t GamePause::reading(uint32_t raw) {
    if (paused_) return last_;
    if (resuming_) {
        // The pause is taken out: the clock goes on one step after where it
        // stood.
        resuming_ = false;
        // With last_ 1000, step_ 16 and raw 6000, taken_ becomes 4984 and this reading gives 1016.
        taken_ = raw - (last_ + step_);
        passbegun_ = false;
        passstart_ = raw - taken_;
    }
    const uint32_t now = raw - taken_;
    if (passbegun_) {
        passbegun_ = false;
        // The first pass has no earlier start to measure from, so step_ keeps its default; a 250
        // ms pass counts as 100.
        if (stepknown_) step_ = std::clamp<uint32_t>(now - passstart_, 0, kLongestStepAfterPause);
        stepknown_ = true;
        passstart_ = now;
    }
    last_ = now;
    return now;
}

bool GamePause::passbegins() {
    passbegun_ = true;
    bool now = false;
    if (replay_) {
        now = context_.replaying->paused();
    } else {
        // An odd number of presses since the pass before turns it over.
        const uint32_t presses = game_.toolkit().presses().of(keyfor(KeyAction::pause));
        if (((presses - seenP_) & 1u) != 0) bykey_ = !bykey_;
        seenP_ = presses;
        // The two causes stay separate: closing the panel does not end a pause made by key.
        now = bykey_ || (game_.scene && game_.scene->overlay().text.panel.shown);
    }
    if (now != paused_) {
        if (!replay_) context_.recorder.notepause(now);
        turn(now);
    }
    return paused_;
}

void GamePause::restarted() {
    // Cleared first, or the next passbegins() would pause again.
    bykey_ = false;
    if (paused_) turn(false);
}

void GamePause::turn(bool paused) {
    paused_ = paused;
    if (!paused) resuming_ = !replay_;
    if (!game_.scene) return;
    SceneOverlay& overlay = game_.scene->overlay();
    if (paused)
        showcaption(game_.clock, overlay, kPausedRow, game_.translate("captions", "Paused"), kCaptionStays);
    else
        hidecaption(overlay, kPausedRow);
}

}  // namespace zk
