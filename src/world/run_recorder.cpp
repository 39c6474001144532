/*
 * Records the game as it is played and keeps the finished runs as files. startrun opens a
 * Recording and puts the watchers in place; from then on clock readings, input, message boxes and
 * pass starts append their events to it as they come, until endrun closes it and hands it to keep.
 * They all share the one Recorder, and the watchers note nothing while it holds no run. The run's
 * time is worked out along the way, so it can be asked for at any moment.
 */
#include "world/run_recorder.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/files/file_hash.h"
#include "platform/files/player_file.h"
#include "platform/keys/keys.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/keep_faults.h"
#include "platform/runtime/program_folder.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "world/best_times.h"
#include "world/main_loop.h"

namespace zk {

namespace {

// game is only compared with the source of an event, never followed. levelpath tells a restart
// from a change of level; run.level holds just the file name.
struct Recording {
    frmZeffik* game = nullptr;
    std::string levelpath;
    RunFile run;
    bool moved = false;                 // a key that plays has gone down
    std::optional<uint32_t> firsttick;  // the rules' first reading after that
    uint32_t lasttick = 0;              // the latest one
    std::optional<uint32_t> wonin;      // the run's time at its first win
    std::optional<uint32_t> best;       // the level's best time when the run began
    bool newbest = false;               // that time beat the level's best
};

struct Recorder {
    bool watching = false;  // the watchers below are in place
    bool stopped = false;
    uint64_t begun = 0;
    std::optional<Recording> now;
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

// The keys that play: the first of them to go down starts the run's time.
bool startsthetime(int16_t code) {
    for (const int16_t key : {vbKeyUp, vbKeyDown, vbKeyLeft, vbKeyRight, vbKeySpace, vbKeyShift})
        if (code == key) return true;
    return false;
}

// Only the end of the text counts, and case matters: "Bravo! You Win" is a win, "You Win!" is just
// another message.
RunEvent::Outcome outcomeof(const std::string& text) {
    auto endswith = [&](const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endswith("You Win")) return RunEvent::Win;
    if (endswith("You Lose")) return RunEvent::Lose;
    return RunEvent::OtherMessage;
}

void noteclock(uint32_t ticks) {
    auto& now = recorder().now;
    if (!now) return;
    // Only readings taken inside an update move the run's time; the others are recorded but leave
    // it alone.
    const bool rules = inupdate();
    now->run.events.push_back({rules ? RunEvent::RulesTick : RunEvent::OtherTick, ticks});
    if (rules) {
        if (now->moved && !now->firsttick) now->firsttick = ticks;
        now->lasttick = ticks;
    }
}

bool noteinput(Window& window, const WindowInput& input) {
    auto& now = recorder().now;
    if (!now || &window != now->game) return true;
    // Indexed by input.kind, so the order here has to match that of WindowInput's kinds.
    static constexpr RunEvent::Kind kinds[] = {RunEvent::KeyDown, RunEvent::KeyUp, RunEvent::MouseDown,
                                               RunEvent::MouseMove, RunEvent::MouseUp};
    if (input.kind == WindowInput::KeyDown && startsthetime(input.code)) now->moved = true;
    RunEvent e{kinds[input.kind]};
    e.code = input.code;
    e.shift = input.shift;
    e.x = input.x;
    e.y = input.y;
    now->run.events.push_back(e);
    return true;
}

void notemessage(const std::string& text) {
    auto& now = recorder().now;
    if (!now) return;
    RunEvent e{RunEvent::Box};
    e.code = outcomeof(text);
    now->run.events.push_back(e);
    if (e.code == RunEvent::Win && !now->wonin && now->firsttick) {
        // With firsttick 2000 and lasttick 45500 the win stands at 43500 ms. wonin is set once, so
        // a later win in the same run is recorded but offers no second time.
        now->wonin = now->lasttick - *now->firsttick;
        now->newbest = offertime(now->run.level, now->run.levelhash, *now->wonin);
    }
}

void watch() {
    Recorder& r = recorder();
    if (r.watching) return;
    r.watching = true;
    setTickWatcher(noteclock);
    setinputtap(noteinput);
    toolkitwatcher().messagebox = notemessage;
    toolkitwatcher().ending = [](int status) { endrun(status == 0 ? "escape" : "error"); };
    passhooks().passbegins = [](frmZeffik& game) {
        auto& now = recorder().now;
        if (now && now->game == &game) now->run.events.push_back({RunEvent::Pass});
    };
}

// A name that is safe as part of a file name.
std::string filepart(const std::string& name) {
    // "My Level!.txt" becomes "My_Level_.txt". Two names can end up alike here; in keep the start
    // of the level's hash goes before the name and tells different levels apart.
    std::string out;
    for (const char c : name)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.') ? c : '_';
    return out.substr(0, 80);
}

// The newest run becomes last-1, the one before last-2, and so on.
void keep(const Recording& done) {
    if (playerDataFolder().empty()) return;
    const std::string folder = playerDataFolder() + "/runs";
    auto last = [&](int n) { return folder + "/last-" + std::to_string(n) + ".zrun"; };
    const std::string text = writerunfile(done.run);
    std::string error;
    // The new run is written under last-0 before any older one moves, so a failed save leaves the
    // kept runs under their own names.
    const std::string fresh = folder + "/last-0.zrun";
    if (saveplayerfile(fresh, text, error)) {
        // From the highest number down, so that no run lands on one that has yet to move: last-4
        // goes to last-5, then last-3 to last-4, and in the end last-0 to last-1.
        for (int n = kKeptRuns - 1; n >= 0; --n)
            if (std::filesystem::exists(last(n))) renameplayerfile(last(n), last(n + 1));
        std::error_code ignored;
        std::filesystem::remove(last(kKeptRuns + 1), ignored);
    } else {
        tellkeepfault("the run", error);
    }
    // Saved apart from the last runs, so it is tried even when last-0 could not be written.
    if (done.newbest) {
        const std::string best = folder + "/best-" + done.run.levelhash.substr(0, 16) + "-" +
                                 filepart(done.run.level) + ".zrun";
        if (!saveplayerfile(best, text, error)) tellkeepfault("the best run", error);
    }
}

}  // namespace

void startrun(frmZeffik& game, const std::string& levelpath) {
    Recorder& r = recorder();
    if (r.stopped) return;
    if (r.now) endrun(r.now->levelpath == levelpath ? "restart" : "level");
    watch();
    Recording fresh;
    fresh.game = &game;
    fresh.levelpath = levelpath;
    fresh.run.level = std::filesystem::path(levelpath).filename().string();
    fresh.run.levelhash = filesha256(levelpath);
    fresh.best = besttime(fresh.run.level, fresh.run.levelhash);
    r.now = std::move(fresh);
    ++r.begun;
}

void endrun(const std::string& ending) {
    Recorder& r = recorder();
    if (!r.now) return;
    Recording done = std::move(*r.now);
    // Cleared before keep runs, so nothing that keep sets off is noted into the finished run, and
    // a second endrun returns at once.
    r.now.reset();
    done.run.ending = ending;
    if (done.run.levelhash.empty()) return;  // the level could not be read again: nothing to replay it on
    keep(done);
}

const RunFile* recordingrun() {
    auto& now = recorder().now;
    return now ? &now->run : nullptr;
}

std::optional<RunTime> recordingtime() {
    auto& now = recorder().now;
    if (!now || !now->firsttick) return std::nullopt;
    if (now->wonin) return RunTime{*now->wonin, true, now->newbest};
    return RunTime{now->lasttick - *now->firsttick, false, false};
}

uint64_t runsbegun() { return recorder().begun; }

std::optional<uint32_t> recordingbest() {
    auto& now = recorder().now;
    return now ? now->best : std::nullopt;
}

// Reckons as noteclock, noteinput and notemessage do while the run is played, so a change to the
// rule belongs in both places. For Space down, rules tick 100, rules tick 116 and a win box the
// answer is 16; rules ticks before the key do not start the time.
std::optional<uint32_t> wintime(const RunFile& run) {
    bool moved = false;
    std::optional<uint32_t> first;
    uint32_t last = 0;
    for (const RunEvent& e : run.events) {
        if (e.kind == RunEvent::KeyDown && startsthetime(e.code)) moved = true;
        if (e.kind == RunEvent::RulesTick) {
            if (moved && !first) first = e.tick;
            last = e.tick;
        } else if (e.kind == RunEvent::Box && e.code == RunEvent::Win && first) {
            return last - *first;
        }
    }
    return std::nullopt;
}

void stoprecording() {
    Recorder& r = recorder();
    // The run in hand is dropped, not ended, so nothing of it is kept.
    r.now.reset();
    r.stopped = true;
}

void resumerecording() {
    Recorder& r = recorder();
    r.stopped = false;
    r.watching = false;  // the replay had the watchers: they are put back at the next run
}

}  // namespace zk
