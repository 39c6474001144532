#include "world/make/shown_way.h"

#include <utility>

#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "platform/window/translation.h"
#include "world/make/live_verdict.h"
#include "world/words/captions.h"

namespace zk {

ShownWay::ShownWay(const frmZeffik& game, std::filesystem::path gameFolder)
    : gameFolder_(std::move(gameFolder)), seen_(game.toolkit().presses().of(keyfor(KeyAction::showWay))) {}

ShownWay::~ShownWay() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

// On the worker: the way, and a second game at the level's start to play it.
void ShownWay::search(const std::string& level) {
    Found found;
    try {
        SolveOptions options;
        options.frameMs = kFirstFrameMs;
        options.places = kLiveSearchPlaces;
        options.time = kLiveSearchTime;
        options.gameFolder = gameFolder_;
        options.cancel = &cancel_;
        found.way = solve(level, options);
        if (found.way.verdict == Verdict::won) found.second = std::make_unique<HeadlessPlay>(level, gameFolder_);
    } catch (const RuntimeError& error) {
        found.fault = error;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    found_ = std::move(found);
}

bool ShownWay::searched() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return searched_ || found_.has_value();
}

namespace {

// A caption of the shown way, from the time of this pass's update: no
// reading of the game's clock is taken for it, so a run's recording is the
// same with the way shown or not.
void saywords(frmZeffik& game, std::string words, uint32_t holdMs = kSwitchCaptionMs) {
    const Clock updatetime([&game] { return static_cast<uint32_t>(game.lasttick); });
    showcaption(updatetime, game.scene->overlay(), kSwitchRow, std::move(words), holdMs);
}

}  // namespace

void ShownWay::update(frmZeffik& game, bool stepped) {
    if (stepped) ++frames_;
    const uint32_t presses = game.toolkit().presses().of(keyfor(KeyAction::showWay));
    if (presses != seen_ && game.scene) {
        // Twice since the frame before is on and off again.
        if ((presses - seen_) % 2 != 0) {
            shown_ = !shown_;
            if (shown_ && !worker_.joinable())
                worker_ = std::thread([this, level = game.launcher().Tag] { search(level); });
            const char* now = !shown_     ? translatable("captions", "The way to win hidden")
                              : searched_ ? translatable("captions", "The way to win shown")
                                          : translatable("captions", "Looking for the way to win...");
            saywords(game, game.translate("captions", now));
        }
    }
    seen_ = presses;
    if (!searched_) take(game);
    if (second_) {
        while (played_ < frames_) stepsecond();
    }
    draw(game);
}

// The search's outcome, once it is there; said when it shows no way.
void ShownWay::take(frmZeffik& game) {
    std::optional<Found> found;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        found.swap(found_);
    }
    if (!found) return;
    worker_.join();
    searched_ = true;
    way_ = std::move(found->way);
    second_ = std::move(found->second);
    if (second_) start_ = second_->save();
    if (!game.scene) return;
    std::string words;
    if (found->fault)
        words = found->fault->text([&](const char* english) { return game.translate(kErrorContext, english); });
    else if (way_.verdict == Verdict::cannotwin)
        words = game.translate("captions", "No way to win to show:") + " " + nowinwords(PlayKinds{}, game.toolkit());
    else if (way_.verdict == Verdict::undecided)
        words = game.translate("captions", "No way to win to show: the search found none within its limit");
    if (!words.empty()) saywords(game, words, kHintCaptionMs);
}

// One frame of the way: the keys of its stretch held, the rules stepped.
void ShownWay::stepsecond() {
    ++played_;
    while (stretch_ < way_.play.size() && way_.play[stretch_].frames <= 0) ++stretch_;
    if (stretch_ >= way_.play.size()) return;  // he stands where the way ends
    const HeldKey& held = way_.play[stretch_];
    if (held_ == 0 && held.key) second_->press(held.key);
    if (second_->frame(kFirstFrameMs).won()) arrived_ = true;
    if (++held_ >= held.frames) {
        if (held.key) second_->release(held.key);
        held_ = 0;
        ++stretch_;
    }
}

void ShownWay::draw(frmZeffik& game) const {
    if (!game.scene) return;
    if (!shown_ || !second_ || !game.player) return;
    game.scene->overlay().copies.push_back(
        {game.player.get(), second_->record().player->worldTransform(), kShownWayOpacity});
}

void ShownWay::restarted(frmZeffik& /*game*/) {
    frames_ = 0;
    if (!second_) return;
    second_->restore(start_);
    stretch_ = 0;
    held_ = 0;
    played_ = 0;
    arrived_ = false;
}

}  // namespace zk
