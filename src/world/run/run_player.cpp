/*
 * Replays a recorded run into a live game window by walking one cursor, next_, through the run's
 * events. The main loop moves it through beginpass and messagestep, the game itself by reading the
 * clock or opening a message box, so calls have to come in the recorded order. A disagreement met
 * inside the game's own calls is only stored in mismatch_, and check throws it at the next pass or
 * message step.
 */
#include "world/run/run_player.h"

#include <cstdio>

#include "platform/files/file_hash.h"
#include "platform/files/player_file.h"
#include "platform/keys/key_table.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_recorder.h"

namespace zk {

RunPlayer::RunPlayer(frmZeffik& game, RunFile run, const PassHooks& hooks, RunRecorder* recorder)
    : game_(game), run_(std::move(run)), recorder_(recorder) {
    for (std::size_t i = 0; i < run_.events.size(); ++i)
        if (run_.events[i].kind == RunEvent::Box && run_.events[i].code != RunEvent::OtherMessage) lastoutcome_ = i + 1;
    // This comes before the handlers are set: stoprecording ends in unwatch, which clears the same
    // input tap and message box slots and would wipe the player's.
    if (recorder_) recorder_->stoprecording();
    game_.clock.setSource([this, &hooks] { return readclock(hooks.inupdate()); });
    // Escape still ends the program; everything else of the player's stays out.
    game_.toolkit().inputtap() = [this](Window& window, const WindowInput& input) {
        return &window != &game_ || (input.kind == WindowInput::KeyDown && input.code == keyfor(KeyAction::quit));
    };
    // Nothing of the game runs between this and the box itself: the events
    // that came while it was open are delivered here.
    game_.toolkit().watcher().messagebox = [this](const std::string&) { messagebox(); };
}

// The handlers capture this, so they are taken out before the player is gone.
RunPlayer::~RunPlayer() {
    game_.clock.setSource({});
    game_.toolkit().inputtap() = {};
    game_.toolkit().watcher().messagebox = nullptr;
    if (recorder_) recorder_->resumerecording();
}

// The two kinds of reading are matched unevenly. With o, o, t next, a rules reading skips both o
// records and returns t's tick; with t next, the other kind gets lastreading_ again and leaves t
// for the update.
uint32_t RunPlayer::readclock(bool rules) {
    const RunEvent::Kind want = rules ? RunEvent::RulesTick : RunEvent::OtherTick;
    if (rules)
        while (next_ < run_.events.size() && run_.events[next_].kind == RunEvent::OtherTick) ++next_;
    if (next_ < run_.events.size() && run_.events[next_].kind == want) {
        lastreading_ = run_.events[next_++].tick;
        return lastreading_;
    }
    // What is drawn on top may read the clock more or less often than it did.
    if (!rules) return lastreading_;
    // A recording cut off ends where it stops, within a pass or not.
    if (run_.cut && next_ >= run_.events.size()) return lastreading_;
    // Only the first mismatch is kept, as later ones may just follow from it. Records count from
    // one: next_ at 4 gives record 5.
    if (mismatch_.empty())
        mismatch_ =
            "the game read its clock where the recording has no reading (record " + std::to_string(next_ + 1) + ")";
    return lastreading_;
}

// Once the program is asked to end (a recorded Escape) nothing more is
// delivered.
void RunPlayer::deliverinputs() {
    while (next_ < run_.events.size() && !game_.toolkit().quitting()) {
        const RunEvent& e = run_.events[next_];
        if (e.kind == RunEvent::OtherTick) {
            ++next_;  // a reading of what is drawn on top that is not asked for again
            continue;
        }
        if (e.kind == RunEvent::Pause || e.kind == RunEvent::Resume) {
            ++next_;
            paused_ = e.kind == RunEvent::Pause;
            continue;
        }
        // A pass mark, a rules reading or a box stays at next_ for beginpass, readclock or
        // messagebox to take.
        if (!e.isinput()) return;
        // The cursor moves before the handler runs: a handler that reads the clock or opens a box
        // comes back into this player and must find the event after this one.
        ++next_;
        switch (e.kind) {
        case RunEvent::KeyDown: game_.Form_KeyDown(e.code, e.shift); break;
        case RunEvent::KeyUp: game_.Form_KeyUp(e.code, e.shift); break;
        case RunEvent::MouseDown: game_.Form_MouseDown(e.code, e.shift, e.x, e.y); break;
        case RunEvent::MouseMove: game_.Form_MouseMove(e.code, e.shift, e.x, e.y); break;
        default: game_.Form_MouseUp(e.code, e.shift, e.x, e.y); break;
        }
    }
}

// For kd, p, ps, mm, p the first delivery sends the key, the p is taken, and the second sets
// paused_, sends the mouse move and stops at the next p.
bool RunPlayer::beginpass() {
    check();
    deliverinputs();
    if (next_ >= run_.events.size() || game_.toolkit().quitting()) return false;
    // A rules reading or box the game did not use up is still here; check then throws, so the step
    // below is reached only for a Pass.
    if (run_.events[next_].kind != RunEvent::Pass) {
        mismatch_ = "a pass began where the recording has record " + std::to_string(next_ + 1);
        check();
    }
    ++next_;
    deliverinputs();
    return !game_.toolkit().quitting();
}

void RunPlayer::messagestep() {
    check();
    deliverinputs();
}

void RunPlayer::messagebox() {
    while (next_ < run_.events.size() && run_.events[next_].kind == RunEvent::OtherTick) ++next_;
    if (next_ >= run_.events.size() || run_.events[next_].kind != RunEvent::Box) {
        if (run_.cut && next_ >= run_.events.size()) return;
        if (mismatch_.empty())
            mismatch_ = "a message box opened where the recording has none (record " + std::to_string(next_ + 1) + ")";
        return;
    }
    ++next_;
    deliverinputs();
}

void RunPlayer::check() const {
    if (!mismatch_.empty()) throw RunMismatch("the recording does not fit this game: " + mismatch_);
}

// Catches the tally up with the cursor on demand: with tallied_ at 100 and next_ at 120, twenty
// events are noted, each once however often this is called.
std::optional<RunTime> RunPlayer::time() const {
    while (tallied_ < next_) tally_.note(run_.events[tallied_++]);
    return tally_.time();
}

// Looks ahead without moving next_, so asking changes nothing in the replay.
uint32_t RunPlayer::nexttick() const {
    for (std::size_t i = next_; i < run_.events.size(); ++i)
        if (run_.events[i].kind == RunEvent::RulesTick) return run_.events[i].tick;
    return lastreading_;
}

uint32_t RunPlayer::nextreading() const {
    for (std::size_t i = next_; i < run_.events.size(); ++i)
        if (run_.events[i].kind == RunEvent::RulesTick || run_.events[i].kind == RunEvent::OtherTick)
            return run_.events[i].tick;
    return lastreading_;
}

namespace {

RunMismatch cannotreplay(const std::string& path, const std::string& why) {
    return RunMismatch("Zeffik3D: cannot replay " + path + ": " + why);
}

}  // namespace

std::string readreplayfile(const std::string& path) {
    std::string error;
    const auto text = readplayerfile(path, kMaxRunFileBytes, error);
    if (!text) throw cannotreplay(path, error.empty() ? "no such file" : error);
    if (text->empty()) throw cannotreplay(path, "it is empty");
    return *text;
}

Recording openrecording(const std::string& path, const Folders& folders) {
    auto fail = [&](const std::string& why) { return cannotreplay(path, why); };
    const std::string text = readreplayfile(path);
    Recording recording;
    try {
        recording.run = readrunfile(text);
    } catch (const RunFileError& e) {
        throw fail("damaged at line " + std::to_string(e.line) + ": " + e.what());
    }
    const std::string& name = recording.run.level;
    // The name is joined to a folder below, so it has to be a bare file name.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        throw fail("it names no level file");
    bool found = false;
    for (const std::string& folder : {folders.program, folders.playerLevels}) {
        if (folder.empty()) continue;
        const std::string level = folder + "/" + name;
        const std::string hash = filesha256(level);
        if (hash.empty()) continue;
        found = true;
        // The hash decides, not the name alone: when the program's level differs but the player's
        // of that name matches, the loop goes on to the second. found only picks the message.
        if (hash == recording.run.levelhash) {
            recording.levelpath = level;
            if (recording.run.cut)
                std::fprintf(stderr, "Zeffik3D: %s was cut off after line %d: it plays up to there\n", path.c_str(),
                             recording.run.cutafter);
            return recording;
        }
    }
    throw fail(found ? "its level " + name + " has changed since the run was recorded"
                     : "its level " + name + " is not among the game's levels");
}

}  // namespace zk
