/*
 * Compares the run's state with what was last shown and touches the captions only where they
 * differ. update goes through the replay's words, the T key, a new run and the time in that order,
 * so that a change of run has cleared the old marks before the new time is drawn. The best time,
 * the new best and the loss share one place, where the latest replaces the one before.
 */
#include "world/words/run_timer.h"

#include <cstdio>

#include "platform/keys/key_table.h"
#include "platform/keys/keys.h"
#include "platform/runtime/kept_settings.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/translation.h"
#include "world/run/best_times.h"
#include "world/words/captions.h"

namespace zk {

std::string timertext(uint32_t ms, bool won) {
    if (won) return showtime(ms);
    char text[32];
    // Cut off, not rounded: 12390 ms reads "12.3 s".
    std::snprintf(text, sizeof text, "%u.%u s", ms / 1000, (ms % 1000) / 100);
    return text;
}

RunTimer::RunTimer(const frmZeffik& game)
    : seenT_(game.toolkit().presses().of(keyfor(KeyAction::runTime))),
      shown_(game.files().settings().keptSwitch(kKeptTimer, true)) {}

void RunTimer::update(frmZeffik& game, const RunShown& run) {
    if (!game.scene) return;
    SceneOverlay& overlay = game.scene->overlay();
    if (run.replayspeed != replaysaid_) {
        replaysaid_ = run.replayspeed;
        std::string words = game.translate("captions", "Replay");
        // Speed 1 reads plain "Replay", speed 2 adds "×2", and 0 takes the caption away.
        if (run.replayspeed > 1) words += " \u00d7" + std::to_string(run.replayspeed);
        if (run.replayspeed == 0)
            hidecaption(overlay, kReplayRow, CaptionAlign::Left);
        else
            showcaption(game.clock, overlay, kReplayRow, words, kCaptionStays, CaptionAlign::Left);
    }
    const uint32_t presses = game.toolkit().presses().of(keyfor(KeyAction::runTime));
    // Two presses within one frame cancel out; the unsigned difference stays right when the count
    // wraps.
    if (((presses - seenT_) & 1u) != 0) {
        shown_ = !shown_;
        game.files().settings().keepSwitch(kKeptTimer, shown_);
        showcaption(game.clock, overlay, kSwitchRow,
                    game.translate("captions", shown_ ? translatable("captions", "Timer on")
                                                      : translatable("captions", "Timer off")));
        said_.clear();
    }
    seenT_ = presses;

    // A new run: its level's best time, for a while.
    if (run.run != run_) {
        run_ = run.run;
        said_.clear();
        wonsaid_ = false;
        // The words of a lost run stay until hidden, so the new run has to take them away itself.
        hidecaption(overlay, kBestRow, CaptionAlign::Right, true);
        if (const auto& best = run.best; best && shown_)
            showcaption(game.clock, overlay, kBestRow,
                        withargument(game.translate("captions", "Best %1"), showtime(*best)), kHintCaptionMs,
                        CaptionAlign::Right, kCaptionFadeMs, true);
    }

    const auto& time = run.time;
    if (!shown_ || !time) {
        hidecaption(overlay, kTimeRow, CaptionAlign::Right, true);
        // Emptied so that the time is drawn again when the timer comes back, even if its text has
        // not changed.
        said_.clear();
        return;
    }
    // Only a change of what is shown draws the words anew.
    std::string text = timertext(time->ms, time->won || time->lost);
    if (text != said_) {
        showcaption(game.clock, overlay, kTimeRow, text, kCaptionStays, CaptionAlign::Right, kCaptionFadeMs, true);
        said_ = std::move(text);
    }
    // Reached only with the timer shown: a run lost while it is hidden leaves wonsaid_ false, and
    // the words appear once T brings the timer back.
    if (time->lost && !wonsaid_) {
        wonsaid_ = true;
        showcaption(game.clock, overlay, kBestRow, game.translate("captions", kRunLost), kCaptionStays,
                    CaptionAlign::Right, kCaptionFadeMs, true);
    }
    if (time->won && !wonsaid_) {
        wonsaid_ = true;
        if (time->newbest)
            showcaption(game.clock, overlay, kBestRow, game.translate("captions", "New best"), kHintCaptionMs,
                        CaptionAlign::Right, kCaptionFadeMs, true);
    }
}

}  // namespace zk
