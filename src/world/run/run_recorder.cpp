#include "world/run/run_recorder.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include <unistd.h>

#include "platform/files/file_hash.h"
#include "platform/files/player_file.h"
#include "platform/keys/key_table.h"
#include "platform/keys/keys.h"
#include "platform/window/input_tap.h"
#include "platform/window/toolkit.h"
#include "world/run/best_times.h"
#include "world/run/pass_hooks.h"

namespace zk {

namespace {

// How often at least a run's recording is written through to its file as it
// is played: a game killed loses no more than this of its run.
constexpr auto kFlushEvery = std::chrono::milliseconds(500);

}  // namespace

struct RunRecorder::Recording {
    frmZeffik* game = nullptr;
    std::string levelpath;
    RunFile run;
    RunTally tally;                // its time
    std::optional<uint32_t> best;  // the level's best time when the run began
    bool newbest = false;          // that time beat the level's best
    bool bestrun = false;          // this run was written as the level's best run

    // The recording's text so far, and how much of it is in its file.
    RunFileWriter writer;
    std::string text;
    std::size_t written = 0;
    std::string livepath;
    std::unique_ptr<GrowingFile> live;
    std::chrono::steady_clock::time_point flushed;
};

namespace {


std::string runsfolder(const Folders& folders) {
    return folders.playerData.empty() ? std::string() : folders.playerData + "/runs";
}
std::string lastrun(const Folders& folders, int n) {
    return runsfolder(folders) + "/last-" + std::to_string(n) + ".zrun";
}

// A name that is safe as part of a file name.
std::string filepart(const std::string& name) {
    std::string out;
    for (const char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.') ? c : '_';
    return out.substr(0, 80);
}


// What is not in the run's file yet goes there; a file that cannot take it
// is given up (said once), the runs kept before staying as they were.
void flush(RunRecorder::Recording& now, KeepFaults& faults) {
    now.flushed = std::chrono::steady_clock::now();
    if (!now.live || now.written == now.text.size()) return;
    std::string error;
    if (now.live->append(now.text.substr(now.written), error)) {
        now.written = now.text.size();
        return;
    }
    faults.tell(errortext("errors", "the run"), error);
    now.live.reset();
    std::error_code ignored;
    std::filesystem::remove(now.livepath, ignored);
}

// True when e is the box of the run's first win.
bool note(RunRecorder::Recording& now, const RunEvent& e) {
    now.run.events.push_back(e);
    now.text += now.writer.line(e);
    return now.tally.note(e);
}

// The file at from becomes the newest run, last-1; the one before last-2,
// and so on, with the lock on the runs held, so that two games at once keep
// both their runs.
void keepasnewest(const Folders& folders, const std::string& from) {
    const PlayerFileLock lock(lastrun(folders, 0));
    for (int n = kKeptRuns - 1; n >= 1; --n)
        if (std::filesystem::exists(lastrun(folders, n)))
            renameplayerfile(lastrun(folders, n), lastrun(folders, n + 1));
    std::error_code ignored;
    std::filesystem::remove(lastrun(folders, kKeptRuns + 1), ignored);
    renameplayerfile(from, lastrun(folders, 1));
}

// The file of a run as it is played: playing-PID.zrun, or for a second game
// of the same process playing-PID-2.zrun, and so on.
std::string livepath(const Folders& folders) {
    const std::string stem = runsfolder(folders) + "/playing-" + std::to_string(::getpid());
    std::string path = stem + ".zrun";
    for (int n = 2; stillgrowing(path); ++n) path = stem + "-" + std::to_string(n) + ".zrun";
    return path;
}

// Runs a game left when it died (killed, its machine gone) are kept as the
// newest runs, cut off where they stop.
void keepleftruns(const Folders& folders) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(runsfolder(folders), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("playing-", 0) == 0 && !stillgrowing(entry.path().string()))
            keepasnewest(folders, entry.path().string());
    }
}

}  // namespace

std::string bestrunpath(const Folders& folders, const RunFile& run) {
    return runsfolder(folders) + "/best-" + run.levelhash.substr(0, 16) + "-" + filepart(run.level) + ".zrun";
}

void RunRecorder::noteclock(uint32_t ticks) {
    if (!now_) return;
    note(*now_, {hooks_.inupdate() ? RunEvent::RulesTick : RunEvent::OtherTick, ticks});
}

namespace {

bool noteinput(RunRecorder::Recording* now, Window& window, const WindowInput& input) {
    if (!now || &window != now->game) return true;
    static constexpr RunEvent::Kind kinds[] = {RunEvent::KeyDown, RunEvent::KeyUp, RunEvent::MouseDown,
                                               RunEvent::MouseMove, RunEvent::MouseUp};
    RunEvent e{kinds[input.kind]};
    e.code = input.code;
    e.shift = input.shift;
    e.x = input.x;
    e.y = input.y;
    note(*now, e);
    return true;
}

}  // namespace

// The first win of a run not lost is offered to the best times; when it is
// kept, the run as far as the win is kept as the level's best run with it.
void RunRecorder::notewin(Recording& now) {
    now.newbest = besttimes_.offertime(now.run.level, now.run.levelhash, *now.tally.wonin(), [&](bool newbest) {
        const std::string path = bestrunpath(files_.folders, now.run);
        // A best time without its best run (the game was killed at the win)
        // takes the run that equals it.
        if (!newbest && std::filesystem::exists(path)) return;
        std::string error;
        if (saveplayerfile(path, now.text, error))
            now.bestrun = true;
        else
            files_.faults.tell(errortext("errors", "the best run"), error);
    });
}

void RunRecorder::notemessage() {
    // The box the step's outcome opens says it; any other box is another
    // message.
    const Outcome outcome = std::exchange(outcome_, Outcome::none);
    auto& now = now_;
    if (!now) return;
    RunEvent e{RunEvent::Box};
    e.code = outcome == Outcome::won    ? RunEvent::Win
             : outcome == Outcome::lost ? RunEvent::Lose
                                        : RunEvent::OtherMessage;
    if (note(*now, e)) notewin(*now);
    // The box may stay open long: what came before it is in the file first.
    flush(*now, files_.faults);
}

namespace {

// How the game ended, as the run's last line says it.
std::string endingof(int status) {
    if (status == 0) return "escape";
    return status > 128 ? "quit" : "error";
}

}  // namespace

void RunRecorder::watch(Toolkit& toolkit) {
    if (watched_ == &toolkit) return;
    unwatch();
    watched_ = &toolkit;
    toolkit.inputtap() = [this](Window& window, const WindowInput& input) {
        return noteinput(now_.get(), window, input);
    };
    toolkit.watcher().messagebox = [this](const std::string&) { notemessage(); };
    hooks_.stepped = [this](const StepEvents& events) { outcome_ = events.outcome; };
    toolkit.watcher().ending = [this](int status) { endrun(endingof(status)); };
    hooks_.passbegins = [this](frmZeffik& game) {
        if (!now_ || now_->game != &game) return;
        if (std::chrono::steady_clock::now() - now_->flushed >= kFlushEvery) flush(*now_, files_.faults);
        note(*now_, {RunEvent::Pass});
    };
}

void RunRecorder::unwatch() {
    if (!watched_) return;
    watched_->inputtap() = {};
    watched_->watcher().messagebox = nullptr;
    watched_->watcher().ending = nullptr;
    watched_ = nullptr;
    hooks_.passbegins = nullptr;
    hooks_.stepped = nullptr;
}

// The run, ended, becomes the newest run; a best run written at its win is
// written again whole, while its time is still the level's best.
void RunRecorder::keep(Recording& done) {
    done.text += RunFileWriter::end(done.run.ending);
    flush(done, files_.faults);
    std::string error;
    if (done.live && done.live->finish(error))
        keepasnewest(files_.folders, done.livepath);
    else if (done.live)
        files_.faults.tell(errortext("errors", "the run"), error);
    done.live.reset();
    if (done.bestrun)
        besttimes_.offertime(done.run.level, done.run.levelhash, *done.tally.wonin(), [&](bool) {
            if (!saveplayerfile(bestrunpath(files_.folders, done.run), done.text, error))
                files_.faults.tell(errortext("errors", "the best run"), error);
        });
}


RunRecorder::RunRecorder(GameFiles& files, BestTimes& besttimes, PassHooks& hooks)
    : files_(files), besttimes_(besttimes), hooks_(hooks) {}

RunRecorder::~RunRecorder() { unwatch(); }

void RunRecorder::startrun(frmZeffik& game, const std::string& levelpath) {
    if (stopped_) return;
    if (now_) endrun(now_->levelpath == levelpath ? "restart" : "level");
    watch(game.toolkit());
    // The clock of the game whose run it is (a run of another game takes
    // its own).
    game.clock.setWatcher([this](uint32_t ticks) { noteclock(ticks); });
    auto fresh = std::make_unique<Recording>();
    fresh->game = &game;
    fresh->levelpath = levelpath;
    fresh->run.level = std::filesystem::path(levelpath).filename().string();
    fresh->run.levelhash = filesha256(levelpath);
    fresh->best = besttimes_.besttime(fresh->run.level, fresh->run.levelhash);
    fresh->text = fresh->writer.head(fresh->run);
    if (!runsfolder(files_.folders).empty() && !fresh->run.levelhash.empty()) {
        keepleftruns(files_.folders);
        fresh->livepath = livepath(files_.folders);
        std::string error;
        fresh->live = std::make_unique<GrowingFile>(fresh->livepath, error);
        if (!fresh->live->ok()) {
            files_.faults.tell(errortext("errors", "the run"), error);
            fresh->live.reset();
        }
    }
    flush(*fresh, files_.faults);
    now_ = std::move(fresh);
    ++begun_;
}

void RunRecorder::endrun(const std::string& ending) {
    if (!now_) return;
    const std::unique_ptr<Recording> done = std::move(now_);
    done->run.ending = ending;
    keep(*done);
}

void RunRecorder::notepause(bool paused) {
    if (now_) note(*now_, {paused ? RunEvent::Pause : RunEvent::Resume});
}

const RunFile* RunRecorder::recordingrun() const { return now_ ? &now_->run : nullptr; }

std::optional<RunTime> RunRecorder::recordingtime() const {
    if (!now_) return std::nullopt;
    auto time = now_->tally.time();
    if (time && time->won) time->newbest = now_->newbest;
    return time;
}

std::optional<uint32_t> RunRecorder::recordingbest() const { return now_ ? now_->best : std::nullopt; }

std::optional<uint32_t> wintime(const RunFile& run) {
    RunTally tally;
    for (const RunEvent& e : run.events) {
        if (tally.note(e)) return tally.wonin();
        if (const auto time = tally.time(); time && time->lost) return std::nullopt;  // lost before any win
    }
    return std::nullopt;
}

void RunRecorder::stoprecording() {
    // A run being recorded is dropped, its file with it.
    if (now_ && now_->live) {
        now_->live.reset();
        std::error_code ignored;
        std::filesystem::remove(now_->livepath, ignored);
    }
    now_.reset();
    stopped_ = true;
    unwatch();
}

}  // namespace zk
