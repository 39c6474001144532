/*
 * Replays the stored best run beside the player's game and draws the result as a see-through copy.
 * Each update counts the player's step, answers the key, looks for the run if that is still due,
 * plays the ghost up to the player's step count and hands the overlay his place. The run's events,
 * not the player's input, drive him. A restart clears the counters and returns him to the saved
 * start.
 */
#include "world/make/ghost.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/keys/key_table.h"
#include "platform/runtime/errors.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "platform/window/translation.h"
#include "solve/solver.h"
#include "world/run/run_recorder.h"
#include "world/words/captions.h"

namespace zk {

Ghost::Ghost(const frmZeffik& game, GameFiles& files, const RunRecorder& recorder)
    : files_(files),
      recorder_(recorder),
      seen_(game.toolkit().presses().of(keyfor(KeyAction::ghost))),
      shown_(files.settings().keptSwitch(kKeptGhost, false)) {}

namespace {

// A caption of the ghost, from the time of this pass's update: no reading
// of the game's clock is taken for it, so a run's recording is the same with
// the ghost shown or not.
void saywords(frmZeffik& game, const char* english) {
    const Clock updatetime([&game] { return static_cast<uint32_t>(game.lasttick); });
    showcaption(updatetime, game.scene->overlay(), kSwitchRow, game.translate("captions", english), kSwitchCaptionMs);
}

}  // namespace

bool Ghost::findbest(frmZeffik& game) {
    // Set before anything can fail, so that update does not try the disk again at each frame; a
    // press of the key still can.
    looked_ = true;
    best_.reset();
    const RunFile* now = recorder_.recordingrun();
    if (!now) return false;
    std::ifstream in(bestrunpath(files_.folders, *now), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        RunFile best = readrunfile(text.str());
        if (best.level != now->level || best.levelhash != now->levelhash) return false;
        if (!ghost_) {
            // Made once and kept; the state saved here, before his first step, is what restarted
            // goes back to.
            ghost_ = std::make_unique<HeadlessPlay>(game.launcher().Tag, files_.folders.program);
            start_ = ghost_->save();
        }
        best_ = std::move(best);
    } catch (const RunFileError&) {
        return false;
    } catch (const RuntimeError&) {
        return false;
    }
    return true;
}

void Ghost::update(frmZeffik& game, bool stepped) {
    if (stepped) ++frames_;
    const uint32_t presses = game.toolkit().presses().of(keyfor(KeyAction::ghost));
    // Counts are compared, not key states: two presses within one pass cancel out, three switch
    // once.
    if (presses != seen_ && game.scene && (presses - seen_) % 2 != 0) {
        shown_ = !shown_;
        files_.settings().keepSwitch(kKeptGhost, shown_);
        const bool found = shown_ && (best_ || findbest(game));
        saywords(game, !shown_ ? translatable("captions", "The ghost of your best run hidden")
                       : found ? translatable("captions", "The ghost of your best run shown")
                               : translatable("captions", "No best run of this level yet: win it first"));
    }
    seen_ = presses;
    if (shown_ && !looked_) findbest(game);
    // Runs while he is hidden too. First found at the player's step 300, he is stepped 300 times
    // in this pass.
    if (best_ && ghost_) {
        while (played_ < frames_) stepghost();
    }
    draw(game);
}

// One rules step of the best run: its keys up to its next reading of the
// clock in the update delivered, then the rules stepped by the time since.
void Ghost::stepghost() {
    // Counted even when no events are left, or update's loop would never end.
    ++played_;
    const std::vector<RunEvent>& events = best_->events;
    while (next_ < events.size() && !arrived_) {
        const RunEvent& e = events[next_++];
        if (e.kind == RunEvent::KeyDown) ghost_->press(e.code);
        if (e.kind == RunEvent::KeyUp) ghost_->release(e.code);
        // Another reading counts only as the start of the first step; later ones must not shorten
        // a step.
        if (e.kind == RunEvent::OtherTick && !lasttick_) lasttick_ = e.tick;
        if (e.kind != RunEvent::RulesTick) continue;
        // After a reading of 1000, a rules reading of 1016 steps 16 ms; the unsigned subtraction
        // stays right when the clock wraps.
        const int ms = lasttick_ ? static_cast<int>(e.tick - *lasttick_) : kFirstFrameMs;
        lasttick_ = e.tick;
        if (ghost_->frame(ms).won()) arrived_ = true;
        return;
    }
}

void Ghost::draw(frmZeffik& game) const {
    if (!game.scene || !shown_ || !ghost_ || !best_ || !game.player) return;
    game.scene->overlay().copies.push_back(
        {game.player.get(), ghost_->record().player->worldTransform(), kGhostOpacity});
}

void Ghost::restarted(frmZeffik& /*game*/) {
    frames_ = 0;
    played_ = 0;
    next_ = 0;
    lasttick_.reset();
    arrived_ = false;
    looked_ = false;
    if (ghost_) ghost_->restore(start_);
}

}  // namespace zk
