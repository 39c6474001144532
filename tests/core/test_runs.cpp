// Recorded runs without a window: the text of a recording and its faults, a
// run recorded as the game plays it and played back to the same updates, the
// time of a win and the best times kept between runs.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../full_disk.h"
#include "game/rules_step.h"
#include "game_fixture.h"
#include "platform/runtime/keep_faults.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/frame.h"
#include "platform/window/input_tap.h"
#include "platform/window/key_presses.h"
#include "sound/sound_cues.h"
#include "world/run/best_times.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_file.h"
#include "world/run/run_player.h"
#include "world/run/run_recorder.h"
#include "world/run/update_line.h"
#include "world/words/run_timer.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// A levelhash of full length; the three letters of the ShortHash case below are refused.
const std::string kHash(64, 'a');

// Holds values that a text form easily loses: a name with spaces and a percent sign, a tick above
// the signed 32-bit range, a tick lower than the one before, and 0.1f, which has no exact decimal
// of few digits.
RunFile sampleRun() {
    RunFile run;
    run.level = "my level %1.txt";
    run.levelhash = kHash;
    run.ending = "escape";
    run.events = {{RunEvent::Pass},
                  {RunEvent::RulesTick, 4000000000u},
                  {RunEvent::RulesTick, 5u},  // the clock wrapped
                  {RunEvent::OtherTick, 6u},
                  {RunEvent::KeyDown, 0, 38, 0},
                  {RunEvent::Box, 0, RunEvent::Win},
                  {RunEvent::MouseMove, 0, 2, 1, 262.5f, 0.1f},
                  {RunEvent::KeyUp, 0, 38, 0}};
    return run;
}

TEST(RunFile, WritesAndReadsBackEveryKindOfRecord) {
    const RunFile run = sampleRun();
    const std::string text = writerunfile(run);
    EXPECT_EQ(text.substr(0, 15), "zeffik3d-run 2\n");
    EXPECT_NE(text.find(" my%20level%20%251.txt\n"), std::string::npos);
    const RunFile back = readrunfile(text);
    EXPECT_EQ(back.level, run.level);
    EXPECT_EQ(back.levelhash, run.levelhash);
    EXPECT_EQ(back.ending, "escape");
    EXPECT_EQ(back.events, run.events);
}

// Each kind of event as its line, and the line read back as the event: every
// kind of the list of records has its case, with each of its fields.
TEST(RunFile, WritesEachKindOfEventAsItsLineAndReadsItBack) {
    struct Line {
        RunEvent event;
        const char* text = "";
    };
    const Line lines[] = {
        {{RunEvent::Pass}, "p"},
        {{RunEvent::RulesTick, 4000000000u}, "t -294967296"},
        {{RunEvent::RulesTick, 5u}, "t 294967301"},  // the clock wrapped
        {{RunEvent::OtherTick, 6u}, "o 1"},
        {{RunEvent::Box, 0, RunEvent::Win}, "b win"},
        {{RunEvent::Box, 0, RunEvent::Lose}, "b lose"},
        {{RunEvent::Box, 0, RunEvent::OtherMessage}, "b other"},
        {{RunEvent::KeyDown, 0, 38, 0}, "kd 38 0"},
        {{RunEvent::KeyUp, 0, 38, -1}, "ku 38 -1"},
        {{RunEvent::MouseDown, 0, 1, 0, 100.25f, -3.5f}, "md 1 0 100.25 -3.5"},
        {{RunEvent::MouseMove, 0, 2, 1, 262.5f, 0.1f}, "mm 2 1 262.5 0.100000001"},
        {{RunEvent::MouseUp, 0, 4, 7, 1e-7f, 32767.0f}, "mu 4 7 1.00000001e-07 32767"},
        {{RunEvent::Pause}, "ps"},
        {{RunEvent::Resume}, "rs"},
    };
    RunFile run;
    run.level = "a.txt";
    run.levelhash = kHash;
    run.ending = "escape";
    std::string body;
    for (const Line& line : lines) {
        run.events.push_back(line.event);
        body += std::string(line.text) + "\n";
    }
    for (const RunRecord& record : kRunRecords) {
        bool cased = false;
        for (const Line& line : lines) cased = cased || line.event.kind == record.kind;
        EXPECT_TRUE(cased) << record.word;
    }
    const std::string text = writerunfile(run);
    EXPECT_EQ(text, "zeffik3d-run 2\nlevel " + kHash + " a.txt\n" + body + "end escape\n");
    EXPECT_EQ(readrunfile(text).events, run.events);
}

// A recording whose lines came back ending in CR LF (through a mail, an
// editor, a copy from another system) is the same run.
TEST(RunFile, LinesEndingInCarriageReturnAndNewLineReadAsTheSameRun) {
    std::string text;
    for (const char c : writerunfile(sampleRun())) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const RunFile back = readrunfile(text);
    EXPECT_EQ(back.level, sampleRun().level);
    EXPECT_EQ(back.ending, "escape");
    EXPECT_EQ(back.events, sampleRun().events);
}

// line is where reading must stop, 0 for a text without any line; says is a piece of the message,
// so its full wording may change.
struct Damage {
    const char* name;
    std::string text;
    int line;
    const char* says;
};

class RunFileDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(RunFileDamage, IsRefusedAtTheLineOfTheFault) {
    const Damage& d = GetParam();
    try {
        readrunfile(d.text);
        FAIL() << "read";
    } catch (const RunFileError& e) {
        EXPECT_EQ(e.line, d.line);
        EXPECT_NE(std::string(e.what()).find(d.says), std::string::npos) << e.what();
    }
}

const std::string kHead = "zeffik3d-run 1\nlevel " + kHash + " a.txt\n";
INSTANTIATE_TEST_SUITE_P(
    Faults, RunFileDamage,
    ::testing::Values(Damage{"Empty", "", 0, "not a Zeffik3D run"},
                      Damage{"OtherFile", "header\n1,2,3,0\n", 1, "not a Zeffik3D run"},
                      Damage{"Newer", "zeffik3d-run 3\n", 1, "newer Zeffik3D (format 3"},
                      // The first version had no pauses.
                      Damage{"PauseInTheFirstVersion", kHead + "p\nps\nend escape\n", 4, "unknown record: ps"},
                      Damage{"NoLevel", "zeffik3d-run 1\np\n", 2, "level HASH NAME"},
                      Damage{"ShortHash", "zeffik3d-run 1\nlevel abc a.txt\n", 2, "level HASH NAME"},
                      Damage{"CutInItsHead", "zeffik3d-run 1\nlevel " + kHash.substr(0, 9), 1, "level HASH NAME"},
                      Damage{"Unknown", kHead + "p\njump\nend escape\n", 4, "unknown record: jump"},
                      Damage{"KeyOutOfRange", kHead + "kd 40000 0\nend escape\n", 3, "40000"},
                      Damage{"MouseNotANumber", kHead + "mm 1 0 nan 2\nend escape\n", 3, "not a number"},
                      Damage{"ZeroBytes", kHead + "p\n" + std::string(3, '\0') + "\nend escape\n", 4, "unknown"},
                      Damage{"AfterTheEnd", kHead + "end escape\np\n", 4, "after the end"},
                      Damage{"BrokenName", "zeffik3d-run 1\nlevel " + kHash + " a%2\nend x\n", 2, "%XX"}),
    [](const auto& info) { return std::string(info.param.name); });

// A recording cut off (the game killed, the disk full) is read up to its
// last whole line.
struct Cut {
    const char* name;
    std::string text;
    int cutafter;
    std::size_t events;
};

class CutRecording : public ::testing::TestWithParam<Cut> {};

TEST_P(CutRecording, IsReadUpToItsLastWholeLine) {
    const RunFile run = readrunfile(GetParam().text);
    EXPECT_TRUE(run.cut);
    EXPECT_EQ(run.cutafter, GetParam().cutafter);
    EXPECT_EQ(run.events.size(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutRecording,
                         ::testing::Values(Cut{"WithoutItsEnd", kHead + "p\nt 16\n", 4, 2},
                                           Cut{"InALine", kHead + "p\nt 16\nkd 3", 4, 2},
                                           Cut{"InItsEndLine", kHead + "p\nen", 3, 1},
                                           Cut{"AfterItsHead", kHead, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutRecording, AWholeOneIsNotCut) {
    const RunFile run = readrunfile(kHead + "p\nend escape\n");
    EXPECT_FALSE(run.cut);
}

// The win block level of the replay examples, as a level file of its own for
// the run's name and fingerprint; its blocks are stored as the loader does.
class RecordedRun : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder_ = fs::temp_directory_path() / ("zeffik-runs-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        files.folders.playerData = (folder_ / "data").string();
        besttimes.forget();
        level_ = (folder_ / "win.txt").string();
        std::ofstream(level_) << "Win\n1,0,0,1\n1,1,0,0\n1,2,0,0\n4,3,0,0\n";
    }
    void TearDown() override {
        recorder.endrun("quit");
        files.folders.playerData.clear();
        besttimes.forget();
        fs::remove_all(folder_);
        GameTest::TearDown();
    }

    // A game window as the fixture's, on the level's blocks.
    std::unique_ptr<frmZeffik> newgame() {
        auto g = std::make_unique<frmZeffik>(launcher, files);
        g->clock.setSource([this] { return static_cast<uint32_t>(ticks); });
        g->storeconstants();
        g->buildframes();
        g->animset = g->renderer->CreateAnimationSet();
        build(*g);
        return g;
    }
    void build(frmZeffik& g) {
        for (const LevelRecord r : {LevelRecord{1, 0, 0, 1}, {1, 1, 0, 0}, {1, 2, 0, 0}, {4, 3, 0, 0}})
            storeblock(g, r);
        g.player->SetPosition(g.world.get(), 0, 600, 0);
    }
    // One pass as the main loop runs it, for what is recorded: the pass's
    // mark, the update's readings, then the events of its message step.
    void pass(frmZeffik& g, int32_t ms, const std::vector<WindowInput>& events = {}) {
        hooks.passbegins(g);
        ticks += ms;
        playstep(g, hooks);
        lines.push_back(updateline(lines.size() + 1, g));
        for (const WindowInput& e : events) deliverinput(g, e);
    }
    // Right from the high block, then a jump that lands on the win block
    // (as replay/win_block.txt), with a few more passes after.
    void playToTheWin(frmZeffik& g, int32_t step) {
        pass(g, 0);
        pass(g, 100, {{WindowInput::KeyDown, vbKeyRight}});
        pass(g, 785, {{WindowInput::KeyUp, vbKeyRight}, {WindowInput::KeyDown, vbKeySpace}});
        pass(g, 40,
             {{WindowInput::KeyUp, vbKeySpace},
              {WindowInput::MouseDown, 2, 0, 10, 20},
              {WindowInput::MouseMove, 2, 0, 30.5f, 20},
              {WindowInput::MouseUp, 2, 0, 30.5f, 20}});
        for (int t = 0; t < 2400; t += step) pass(g, step);
    }
    std::string runs() const { return (folder_ / "data" / "runs").string(); }
    // A step that ends on a radioactive block, told and shown as the game's
    // step tells and shows it.
    void lose() {
        StepEvents lost;
        lost.outcome = Outcome::lost;
        hooks.stepped(lost);
        showoutcome(game, Outcome::lost);
    }

    fs::path folder_;
    std::string level_;
    std::vector<std::string> lines;

public:
    // The game's own: its pass hooks, its best times, the recorder of its runs.
    PassHooks hooks;
    BestTimes besttimes{files};
    RunRecorder recorder{files, besttimes, hooks};
};

TEST_F(RecordedRun, PlaysBackToTheSameUpdatesAndIsKeptWithItsBestTime) {
    build(game);
    recorder.startrun(game, level_);
    playToTheWin(game, 40);
    ASSERT_NE(std::find(toolkit.events.begin(), toolkit.events.end(), kWin), toolkit.events.end());
    const auto time = recorder.recordingtime();
    ASSERT_TRUE(time && time->won);
    const RunFile recorded = *recorder.recordingrun();
    ASSERT_EQ(wintime(recorded), time->ms);
    EXPECT_EQ(besttimes.besttime("win.txt", recorded.levelhash), time->ms);
    recorder.endrun("escape");
    EXPECT_TRUE(fs::exists(runs() + "/last-1.zrun"));
    EXPECT_EQ(std::distance(fs::directory_iterator(runs()), {}), 2) << "the last run and the level's best";

    // Played back into a fresh game, with the recorded clock and input only.
    const auto again = newgame();
    toolkit.events.clear();
    std::vector<std::string> replayed;
    {
        RunPlayer player(*again, readrunfile(writerunfile(recorded)), hooks, &recorder);
        while (player.beginpass()) {
            playstep(*again, hooks);
            player.check();
            replayed.push_back(updateline(replayed.size() + 1, *again));
            player.messagestep();
        }
    }
    EXPECT_EQ(toolkit.events.size(), 2u) << "the beep and the box, again";
    EXPECT_EQ(replayed, lines);
}

// A run played back sounds as it was played: the sound hears the steps,
// which the replay plays again from the recorded clock and input, so the same
// sounds come at the same steps.
TEST_F(RecordedRun, PlayedBackSoundsAsItWasPlayed) {
    // What a game's sound hears, step by step, as the sounds it would start.
    const auto listener = [](std::vector<std::string>& heard) {
        return [&heard, cues = std::make_shared<SoundCues>()](const StepEvents& e) {
            std::string sounds;
            for (const Cue& cue : cues->of(e))
                sounds += std::to_string(int(cue.sound)) + " " + std::to_string(cue.loudness) + ";";
            heard.push_back(sounds);
            return false;
        };
    };
    std::vector<std::string> played, replayed;
    build(game);
    recorder.startrun(game, level_);
    hooks.heard = listener(played);
    playToTheWin(game, 40);
    const RunFile recorded = *recorder.recordingrun();
    recorder.endrun("escape");
    const std::string win = std::to_string(int(Sound::win)) + " ";
    ASSERT_EQ(std::count_if(played.begin(), played.end(),
                            [&](const std::string& s) { return s.find(win) != std::string::npos; }),
              1);

    const auto again = newgame();
    hooks.heard = listener(replayed);
    {
        RunPlayer player(*again, readrunfile(writerunfile(recorded)), hooks, &recorder);
        while (player.beginpass()) {
            playstep(*again, hooks);
            player.messagestep();
        }
    }
    EXPECT_EQ(replayed, played);
}

TEST_F(RecordedRun, OnlyAFasterWinIsANewBestAndTheLastFiveRunsAreKept) {
    uint32_t best = 0;
    for (int32_t step : {40, 30, 50, 20, 45, 41}) {
        const auto g = newgame();
        recorder.startrun(*g, level_);
        playToTheWin(*g, step);
        const auto time = recorder.recordingtime();
        ASSERT_TRUE(time && time->won);
        if (best == 0 || time->ms < best) best = time->ms;
        EXPECT_EQ(besttimes.besttime("win.txt", recorder.recordingrun()->levelhash), best);
    }
    recorder.endrun("escape");
    for (int n = 1; n <= kKeptRuns; ++n) EXPECT_TRUE(fs::exists(runs() + "/last-" + std::to_string(n) + ".zrun"));
    EXPECT_FALSE(fs::exists(runs() + "/last-" + std::to_string(kKeptRuns + 1) + ".zrun"));
}

// An edited level is another level: its best time starts anew.
TEST_F(RecordedRun, AnEditedLevelStartsANewRecord) {
    EXPECT_TRUE(besttimes.offertime("win.txt", kHash, 5000));
    EXPECT_FALSE(besttimes.offertime("win.txt", kHash, 6000));
    EXPECT_EQ(besttimes.besttime("win.txt", std::string(64, 'b')), std::nullopt);
    EXPECT_EQ(besttimes.besttime("other.txt", kHash), std::nullopt);
    besttimes.forget();
    EXPECT_EQ(besttimes.besttime("win.txt", kHash), 5000u) << "kept in the store";
}

TEST_F(RecordedRun, ADamagedStoreIsToldOnceAndLeftAsItIs) {
    fs::create_directories(folder_ / "data");
    const std::string damaged = "zeffik3d-best-times 1\nnot a line\n";
    std::ofstream((folder_ / "data" / "best-times.txt").string()) << damaged;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(besttimes.besttime("win.txt", kHash), std::nullopt);
    EXPECT_TRUE(besttimes.offertime("win.txt", kHash, 5000)) << "the time counts for this run";
    EXPECT_FALSE(besttimes.offertime("win.txt", kHash, 6000));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("damaged at line 2"), std::string::npos) << said;
    EXPECT_EQ(said.find("damaged", said.find("damaged") + 1), std::string::npos) << "said once: " << said;
    std::stringstream kept;
    kept << std::ifstream((folder_ / "data" / "best-times.txt").string()).rdbuf();
    EXPECT_EQ(kept.str(), damaged);
}

TEST_F(RecordedRun, AStoreThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    std::ofstream((folder_ / "data").string()) << "a file where the folder would be";
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(besttimes.offertime("win.txt", kHash, 5000));
    EXPECT_TRUE(besttimes.offertime("win.txt", kHash, 4000));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("best times"), std::string::npos) << said;
    EXPECT_EQ(said.find("best times", said.find("best times") + 1), std::string::npos) << "said once: " << said;
}

std::vector<std::string> timerwords(const frmZeffik& g);

std::string bytesof(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

// The best run is kept at the moment of the win, cut off there, before the
// run ends; the run's end writes it again whole.
TEST_F(RecordedRun, TheBestRunIsKeptAtTheWin) {
    build(game);
    recorder.startrun(game, level_);
    playToTheWin(game, 40);
    std::vector<fs::path> best;
    for (const auto& entry : fs::directory_iterator(runs()))
        if (entry.path().filename().string().rfind("best-", 0) == 0) best.push_back(entry.path());
    ASSERT_EQ(best.size(), 1u);
    const RunFile atthewin = readrunfile(bytesof(best[0]));
    EXPECT_TRUE(atthewin.cut);
    EXPECT_EQ(wintime(atthewin), recorder.recordingtime()->ms);
    recorder.endrun("escape");
    const RunFile whole = readrunfile(bytesof(best[0]));
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(whole.ending, "escape");
}

// A run kept anywhere the player likes plays from there: a folder whose name
// is not UTF-8 is read by its bytes.
TEST_F(RecordedRun, ARecordingInAFolderWhoseNameIsNotUtf8Opens) {
    build(game);
    recorder.startrun(game, level_);
    playToTheWin(game, 40);
    recorder.endrun("escape");
    const fs::path odd = folder_ /
                         "bad\xff\xfe"
                         "bytes";
    fs::create_directories(odd);
    fs::copy_file(runs() + "/last-1.zrun", odd / "run.zrun");
    files.folders.playerLevels = folder_.string();
    const Recording recording = openrecording((odd / "run.zrun").string(), files.folders);
    files.folders.playerLevels.clear();
    EXPECT_EQ(recording.levelpath, level_);
    EXPECT_EQ(recording.run.ending, "escape");
}

// A best time whose best run is missing (the game was killed at the win)
// takes the next run that equals it.
TEST_F(RecordedRun, ABestTimeWithoutItsBestRunTakesTheNextThatEqualsIt) {
    for (int run = 0; run < 2; ++run) {
        const auto g = newgame();
        recorder.startrun(*g, level_);
        playToTheWin(*g, 40);
        recorder.endrun("escape");
        if (run == 0)
            for (const auto& entry : fs::directory_iterator(runs()))
                if (entry.path().filename().string().rfind("best-", 0) == 0) fs::remove(entry.path());
    }
    int bestruns = 0;
    for (const auto& entry : fs::directory_iterator(runs()))
        bestruns += entry.path().filename().string().rfind("best-", 0) == 0;
    EXPECT_EQ(bestruns, 1);
}

// The run being played is in its file as it goes, so that a game killed
// leaves it; the next run keeps it as the newest, cut off where it stops.
TEST_F(RecordedRun, ARunIsInItsFileAsItGoesAndALeftOneIsKept) {
    const std::string playing = runs() + "/playing-" + std::to_string(::getpid()) + ".zrun";
    {
        const auto g = newgame();
        recorder.startrun(*g, level_);
        pass(*g, 0);
        pass(*g, 100, {{WindowInput::KeyDown, vbKeyRight}});
        // Passes until the first ones are in the file, however long that takes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (bytesof(playing).find("kd 39 0\n") == std::string::npos && std::chrono::steady_clock::now() < until)
            pass(*g, 16);
        const std::string ongoing = bytesof(playing);
        ASSERT_NE(ongoing.find("kd 39 0\n"), std::string::npos);
        // As a game killed leaves it: the file as it stands, no longer held.
        fs::copy_file(playing, runs() + "/playing-1.zrun");
    }
    const auto g = newgame();
    recorder.startrun(*g, level_);
    const RunFile left = readrunfile(bytesof(runs() + "/last-1.zrun"));
    EXPECT_TRUE(left.cut);
    EXPECT_FALSE(fs::exists(runs() + "/playing-1.zrun"));
    EXPECT_TRUE(fs::exists(playing)) << "the run being played";
}

// A recording cut off in the middle of a pass plays up to there.
TEST_F(RecordedRun, ACutRecordingPlaysUpToWhereItStops) {
    build(game);
    recorder.startrun(game, level_);
    playToTheWin(game, 40);
    const std::string text = writerunfile(*recorder.recordingrun());
    const std::size_t cutat = text.find("\nt ", text.size() / 2) + 3;
    RunFile cut = readrunfile(text.substr(0, cutat));
    ASSERT_TRUE(cut.cut);
    std::size_t passes = 0;
    for (const RunEvent& e : cut.events) passes += e.kind == RunEvent::Pass;
    const auto again = newgame();
    std::size_t played = 0;
    RunPlayer player(*again, std::move(cut), hooks, &recorder);
    while (player.beginpass()) {
        playstep(*again, hooks);
        player.check();
        ++played;
        player.messagestep();
    }
    EXPECT_EQ(played, passes);
}

// From "You Lose" the run is lost: its time stops and says so, and a win
// after it sets no best time, until R starts a new run.
// A message box's record says what the step that opened it told: the words
// in the box do not make a win or a loss.
struct ToldBox {
    const char* what;
    Outcome told;  // by the step before the box
    const char* text;
    RunEvent::Outcome recorded;
};

class RecordedBox : public RecordedRun, public ::testing::WithParamInterface<ToldBox> {};

TEST_P(RecordedBox, IsRecordedAsTheStepToldIt) {
    const ToldBox& c = GetParam();
    recorder.startrun(game, level_);
    pass(game, 0);
    StepEvents events;
    events.outcome = c.told;
    hooks.stepped(events);
    MsgBox(toolkit, c.text);
    const RunEvent& box = recorder.recordingrun()->events.back();
    ASSERT_EQ(box.kind, RunEvent::Box);
    EXPECT_EQ(box.code, c.recorded);
    const auto time = recorder.recordingtime();
    EXPECT_EQ(time && time->lost, c.told == Outcome::lost) << "a loss only when the step told one";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RecordedBox,
    ::testing::Values(ToldBox{"AWin", Outcome::won, "You landed on the win Block!\rYou Win", RunEvent::Win},
                      ToldBox{"ALoss", Outcome::lost, "Radioactive Block\rYou Lose", RunEvent::Lose},
                      ToldBox{"WordsOfAWinAlone", Outcome::none, "You Win", RunEvent::OtherMessage},
                      ToldBox{"WordsOfALossAlone", Outcome::none, "Radioactive Block\rYou Lose",
                              RunEvent::OtherMessage}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RecordedRun, ALostRunSetsNoBestTime) {
    RunTimer timer{game};
    const auto g = newgame();
    recorder.startrun(*g, level_);
    pass(*g, 0, {{WindowInput::KeyDown, vbKeyLeft}});
    pass(*g, 0, {{WindowInput::KeyUp, vbKeyLeft}});
    pass(*g, 1234);
    lose();
    playToTheWin(*g, 40);
    const auto time = recorder.recordingtime();
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->lost);
    EXPECT_FALSE(time->won);
    EXPECT_EQ(time->ms, 1234u);
    EXPECT_EQ(wintime(*recorder.recordingrun()), std::nullopt);
    EXPECT_EQ(besttimes.besttime("win.txt", recorder.recordingrun()->levelhash), std::nullopt);
    timer.update(*g, recorder.shown());
    EXPECT_EQ(timerwords(*g), (std::vector<std::string>{kRunLost, showtime(1234)}));
    recorder.endrun("escape");
    EXPECT_EQ(wintime(readrunfile(bytesof(runs() + "/last-1.zrun"))), std::nullopt) << "the file marks it lost";

    // R: a new run, which wins.
    const auto next = newgame();
    recorder.startrun(*next, level_);
    playToTheWin(*next, 40);
    EXPECT_TRUE(recorder.recordingtime()->won);
    EXPECT_TRUE(besttimes.besttime("win.txt", recorder.recordingrun()->levelhash));
}

// Another game's times, kept since this one read the store, stay with its own.
TEST_F(RecordedRun, TwoGamesAtOnceKeepBothTheirTimes) {
    EXPECT_EQ(besttimes.besttime("win.txt", kHash), std::nullopt) << "read while empty";
    const std::string other(64, 'b');
    fs::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / "best-times.txt") << "zeffik3d-best-times 1\n" << other << " 7000 other.txt\n";
    EXPECT_TRUE(besttimes.offertime("win.txt", kHash, 5000));
    besttimes.forget();
    EXPECT_EQ(besttimes.besttime("other.txt", other), 7000u);
    EXPECT_EQ(besttimes.besttime("win.txt", kHash), 5000u);

    // Several games winning at once, each its own level.
    std::vector<pid_t> games;
    for (int n = 0; n < 6; ++n) {
        const pid_t game = ::fork();
        if (game == 0) {
            besttimes.forget();
            for (int again = 0; again < 5; ++again)
                besttimes.offertime("l" + std::to_string(n), std::string(64, char('c' + n)), 900 - again);
            ::_exit(0);
        }
        games.push_back(game);
    }
    for (const pid_t game : games) ::waitpid(game, nullptr, 0);
    besttimes.forget();
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(besttimes.besttime("l" + std::to_string(n), std::string(64, char('c' + n))), 896u) << n;
    EXPECT_EQ(besttimes.besttime("other.txt", other), 7000u);
}

// While the store cannot be read, neither it nor a best run is written.
TEST_F(RecordedRun, ADamagedStoreWritesNoBestRun) {
    fs::create_directories(runs());
    const std::string damaged = "zeffik3d-best-times 1\nnot a line\n";
    std::ofstream(folder_ / "data" / "best-times.txt") << damaged;
    ::testing::internal::CaptureStderr();
    const auto g = newgame();
    recorder.startrun(*g, level_);
    playToTheWin(*g, 40);
    recorder.endrun("escape");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytesof(folder_ / "data" / "best-times.txt"), damaged);
    for (const auto& entry : fs::directory_iterator(runs()))
        EXPECT_NE(entry.path().filename().string().rfind("best-", 0), 0u) << entry.path();
}

// Every file under folder but the full disk's filler, with its bytes.
std::map<std::string, std::string> filesunder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "filler") continue;
        std::stringstream bytes;
        bytes << std::ifstream(entry.path()).rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// What the game keeps, kept before and then written again on a full disk.
struct KeptOnAFullDisk {
    const char* name;
    const char* thing;  // as said: "could not keep THING"
    // Keeps it once while the disk has room; then again on the full disk.
    void (*keep)(RecordedRun&, int again);
};

class FullDisk : public RecordedRun, public ::testing::WithParamInterface<KeptOnAFullDisk> {
public:
    using RecordedRun::files;
    using RecordedRun::newgame;
    using RecordedRun::playToTheWin;
    const std::string& level() const { return level_; }
};

// The old file stays as it was, no temporary file is left, and what could
// not be kept is said once, however often it is tried.
TEST_P(FullDisk, KeepsTheOldFileAndSaysOnceWhatCouldNotBeKept) {
    const KeptOnAFullDisk& kept = GetParam();
    fs::create_directories(folder_ / "data");
    std::map<std::string, std::string> before;
    const int status = onfulldisk(
        folder_ / "data",
        [&] {
            kept.keep(*this, 0);
            before = filesunder(folder_ / "data");
        },
        [&]() -> std::string {
            files.faults = KeepFaults{};
            ::testing::internal::CaptureStderr();
            kept.keep(*this, 1);
            kept.keep(*this, 2);
            const std::string said = ::testing::internal::GetCapturedStderr();
            const std::string words = std::string("could not keep ") + kept.thing + " (";
            if (before.empty()) return "nothing was kept before the disk was full";
            if (filesunder(folder_ / "data") != before) return "the files changed; said: " + said;
            const std::size_t at = said.find(words);
            if (at == std::string::npos || said.find(words, at + 1) != std::string::npos)
                return "not said once: " + said;
            bool shown = false;
            while (const auto words = files.faults.next())
                shown = shown || *words == "Could not keep " + std::string(kept.thing);
            if (!shown) return "not over the picture";
            return {};
        });
    if (status == kNoFullDisk) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Kept, FullDisk,
                         ::testing::Values(KeptOnAFullDisk{"BestTimes", "the best times",
                                                           [](RecordedRun& test, int again) {
                                                               test.besttimes.offertime("win.txt", kHash,
                                                                                        5000 - 100 * again);
                                                           }},
                                           KeptOnAFullDisk{"LastRun", "the run",
                                                           [](RecordedRun& t, int) {
                                                               auto& test = static_cast<FullDisk&>(t);
                                                               const auto g = test.newgame();
                                                               test.recorder.startrun(*g, test.level());
                                                               test.playToTheWin(*g, 40);
                                                               test.recorder.endrun("escape");
                                                           }},
                                           // The best run is written with the best time only.
                                           KeptOnAFullDisk{"BestRun", "the best times",
                                                           [](RecordedRun& t, int again) {
                                                               auto& test = static_cast<FullDisk&>(t);
                                                               const auto g = test.newgame();
                                                               test.recorder.startrun(*g, test.level());
                                                               test.playToTheWin(*g, 40 - 10 * again);
                                                               test.recorder.endrun("escape");
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The captions of the bottom edge's right-hand column, top first.
std::vector<std::string> timerwords(const frmZeffik& g) {
    // The row stands first in the pair, so sorting orders the captions by row, and by text within
    // one row.
    std::vector<std::pair<int, std::string>> rows;
    for (const ScreenCaption& c : g.scene->overlay().text.captions)
        if (c.bottom && c.align == CaptionAlign::Right) rows.emplace_back(c.row, c.text);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> words;
    for (auto& [row, text] : rows) words.push_back(text);
    return words;
}

TEST_F(RecordedRun, TheTimerRunsStopsAtTheWinAndTellsANewBest) {
    RunTimer timer{game};
    const auto first = newgame();
    recorder.startrun(*first, level_);
    timer.update(*first, recorder.shown());
    EXPECT_TRUE(timerwords(*first).empty()) << "no time before the first update";
    pass(*first, 0);
    pass(*first, 1000);
    timer.update(*first, recorder.shown());
    EXPECT_TRUE(timerwords(*first).empty()) << "no time before a key that plays";
    pass(*first, 0, {{WindowInput::KeyDown, vbKeyF3}, {WindowInput::KeyDown, vbKeyLeft}});
    pass(*first, 0, {{WindowInput::KeyUp, vbKeyLeft}});
    pass(*first, 1234);
    timer.update(*first, recorder.shown());
    EXPECT_EQ(timerwords(*first), std::vector<std::string>{"1.2 s"});
    playToTheWin(*first, 40);
    timer.update(*first, recorder.shown());
    const uint32_t won = recorder.recordingtime()->ms;
    EXPECT_EQ(timerwords(*first), (std::vector<std::string>{"New best", showtime(won)}));

    // T hides it, and shows it again.
    toolkit.presses().count(vbKeyT);
    timer.update(*first, recorder.shown());
    EXPECT_EQ(timerwords(*first), std::vector<std::string>{"New best"});
    toolkit.presses().count(vbKeyT);
    timer.update(*first, recorder.shown());
    EXPECT_EQ(timerwords(*first).back(), showtime(won));

    // The next run of the level starts with its best time.
    const auto second = newgame();
    recorder.startrun(*second, level_);
    timer.update(*second, recorder.shown());
    ASSERT_FALSE(timerwords(*second).empty());
    EXPECT_EQ(timerwords(*second).front(), "Best " + showtime(won));
}

TEST(RunTime, IsShownInSecondsWithHundredths) {
    // Digits are cut, not rounded: 12345 ms gives 12.34, and 999 ms stays below one second.
    EXPECT_EQ(showtime(12345), "12.34 s");
    EXPECT_EQ(showtime(999), "0.99 s");
    EXPECT_EQ(showtime(60000), "60.00 s");
    EXPECT_EQ(timertext(12345, false), "12.3 s") << "tenths while it runs";
    EXPECT_EQ(timertext(12345, true), "12.34 s");
}

}  // namespace
}  // namespace zk::test
