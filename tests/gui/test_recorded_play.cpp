// A run played with real key and mouse events from the X server (xdotool),
// restarted with R and played on, recorded by the game as two runs, then each
// played back headless by zeffik-replay and in the game window by zeffik3d
// --replay: every update's line the same as the game's own trace of the
// session; the same where numbers are written with a decimal comma. And the
// recordings the game cannot play and what is no recording file: told on
// standard error, status 1.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "gui_fixture.h"
#include "x11_only.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// Two steps up to the right of the start, and a red block beyond.
constexpr const char* kSteps = "Steps\n1,1,1,0\n1,1,2,1\n2,-1,2,0\n";

std::string readAll(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The player's folders of one test, with the level among the player's own.
class RecordingHome {
public:
    RecordingHome() : path_(runFolder() / ("recorded-" + std::to_string(++count_))) {
        fs::remove_all(path_);
        fs::create_directories(path_ / "data/zeffik3d/levels");
        fs::create_directories(path_ / "config");
        std::ofstream(level()) << kSteps;
    }
    ~RecordingHome() { fs::remove_all(path_); }
    fs::path level() const { return path_ / "data/zeffik3d/levels/steps.txt"; }
    fs::path lastRun(int n = 1) const { return path_ / ("data/zeffik3d/runs/last-" + std::to_string(n) + ".zrun"); }
    fs::path trace() const { return path_ / "trace.txt"; }
    // The kept settings the game starts with, as the settings file's text.
    void keepSetting(const std::string& text) const {
        fs::create_directories(path_ / "config/zeffik3d");
        std::ofstream(path_ / "config/zeffik3d/zeffik3d.conf") << text;
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((path_ / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((path_ / "data").string()));
        return environment;
    }
    // Runs program to its end; its standard output, and its status in status.
    std::string run(const QString& program, const QStringList& arguments, int& status, std::string* error = nullptr,
                    const QProcessEnvironment& environment = {}, int timeoutMs = 60000) {
        QProcess process;
        process.setProcessEnvironment(environment.isEmpty() ? this->environment() : environment);
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs)) process.kill();
        status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        if (error) *error = process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    }

private:
    static inline int count_ = 0;
    fs::path path_;
};

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }
void xdo(const QStringList& arguments) { QProcess::execute(xdotool(), arguments); }

// A key held down at the X server from here until release(), or until the
// test leaves, so that no test after it finds it held.
class HeldKey {
public:
    explicit HeldKey(QString key) : key_(std::move(key)) { xdo({"keydown", key_}); }
    ~HeldKey() { release(); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    void release() {
        if (!key_.isEmpty()) xdo({"keyup", key_});
        key_.clear();
    }

private:
    QString key_;
};

std::string updateLines(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("u ", 0) == 0) out += line + "\n";
    return out;
}

// The lines without their update numbers, which count from each run's start
// in a replay and from the game's start in its trace.
std::string withoutNumbers(const std::string& lines) {
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::size_t state = line.find(" st ");
        out += (state == std::string::npos ? line : line.substr(state)) + "\n";
    }
    return out;
}

// The newest update of a trace: its count of lines, and Zeffik's state,
// place and heading.
struct Traced {
    std::size_t lines = 0;
    int state = -1;
    double x = 0, y = 0, z = 0, dx = 0, dz = 0;
    bool at(const Traced& other) const { return x == other.x && y == other.y && z == other.z; }
    bool headedAs(const Traced& other) const { return dx == other.dx && dz == other.dz; }
};

Traced newestUpdate(const fs::path& trace) {
    const std::string text = readAll(trace);
    Traced t;
    t.lines = std::size_t(std::count(text.begin(), text.end(), '\n'));
    if (t.lines == 0) return t;
    const std::size_t end = text.rfind('\n');
    const std::size_t begin = text.rfind('\n', end - 1);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    std::istringstream line(text.substr(from, end - from));
    line.imbue(std::locale::classic());
    std::string u, st, af, p, d;
    uint64_t n = 0;
    int frame = 0;
    line >> u >> n >> st >> t.state >> af >> frame >> p >> t.x >> t.y >> t.z >> d >> t.dx >> t.dz;
    if (!line) t.state = -1;
    return t;
}

// Starts the game on the home's level with its trace, and waits until its
// window has the keyboard and its loop runs (the trace has lines).
void playTheLevel(const RecordingHome& home, const QProcessEnvironment& environment, QProcess& game, QString& window) {
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEFFIK3D_PATH), {QStringLiteral("--trace"), QString::fromStdString(home.trace().string()),
                                               QString::fromStdString(home.level().string())});
    ASSERT_TRUE(game.waitForStarted());
    std::vector<ProcessWindow> windows;
    ASSERT_TRUE(
        waitUntil([&] { return !(windows = windowsOf(game.processId())).empty(); }, "the game's window comes up"));
    window = QString::number(windows.front().id);
    ASSERT_TRUE(waitUntil([&] { return !readAll(home.trace()).empty(); }, "the game draws"));
    xdo({"windowfocus", "--sync", window});
}

TEST(RecordedPlay, ARunWithRealKeysReplaysHeadlessToTheSameUpdates) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    RecordingHome home;
    QProcess game;
    QString window;
    ASSERT_NO_FATAL_FAILURE(playTheLevel(home, home.environment(), game, window));
    // Walk up with a jump on the way, turn, drag the camera, quit: each key
    // held until the game shows what it does.
    const auto until = [&](const char* what, const std::function<bool(const Traced&)>& shown) {
        return waitUntil([&] { return shown(newestUpdate(home.trace())); }, what);
    };
    const Traced start = newestUpdate(home.trace());
    {
        HeldKey up("Up");
        ASSERT_TRUE(until("Zeffik walks", [&](const Traced& t) { return !t.at(start); }));
        {
            HeldKey space("space");
            ASSERT_TRUE(until("Zeffik takes off", [](const Traced& t) { return t.state == 2; }));
        }
        ASSERT_TRUE(until("Zeffik lands and walks on", [](const Traced& t) { return t.state == 0; }));
    }
    {
        const Traced beforeTheTurn = newestUpdate(home.trace());
        HeldKey left("Left");
        ASSERT_TRUE(until("Zeffik turns", [&](const Traced& t) { return !t.headedAs(beforeTheTurn); }));
    }
    xdo({"mousemove", "--window", window, "300", "300", "mousedown", "3"});
    xdo({"mousemove", "--window", window, "340", "310", "mouseup", "3"});
    // R starts the level again: a run of its own from there.
    xdo({"key", "r"});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(home.lastRun(1)); }, "R keeps the run so far"));
    const std::size_t linesAtTheRestart = newestUpdate(home.trace()).lines;
    ASSERT_TRUE(until("the level starts again", [&](const Traced& t) { return t.lines > linesAtTheRestart; }));
    const Traced restarted = newestUpdate(home.trace());
    {
        HeldKey up("Up");
        ASSERT_TRUE(until("Zeffik walks again", [&](const Traced& t) { return !t.at(restarted); }));
    }
    const std::size_t linesAtTheRelease = newestUpdate(home.trace()).lines;
    ASSERT_TRUE(until("the game plays on", [&](const Traced& t) { return t.lines > linesAtTheRelease + 1; }));
    xdo({"key", "Escape"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);

    // The run before the restart, then the one after it.
    const std::string before = readAll(home.lastRun(2));
    const std::string after = readAll(home.lastRun(1));
    ASSERT_FALSE(before.empty() || after.empty()) << "both runs are kept";
    for (const char* kind : {"\nkd 38 0\n", "\nkd 32 0\n", "\nku 37 0\n", "\nmd 2 ", "\nend restart\n"})
        EXPECT_NE(before.find(kind), std::string::npos) << kind;
    EXPECT_NE(after.find("\nkd 27 0\nend escape\n"), std::string::npos);

    // Played headless, the two runs give the game's own lines, one after the other.
    std::string replayedLines;
    for (int n : {2, 1}) {
        int status = -1;
        const std::string replayed = home.run(
            QStringLiteral(ZEFFIK_REPLAY_PATH),
            {QStringLiteral("--data"), QStringLiteral(ZEFFIK3D_DIR), QString::fromStdString(home.lastRun(n).string())},
            status);
        EXPECT_EQ(status, 0) << "last-" << n;
        replayedLines += withoutNumbers(updateLines(replayed));
        if (n == 1) {
            EXPECT_NE(replayed.find("\nend\n"), std::string::npos) << "Escape ends the replay as it ended the run";
        }
    }
    const std::string traced = readAll(home.trace());
    EXPECT_GT(std::count(traced.begin(), traced.end(), '\n'), 30);
    EXPECT_EQ(replayedLines, withoutNumbers(traced));

    // Played in the game window, the same updates again, to the same end.
    std::string shownLines;
    for (int n : {2, 1}) {
        const fs::path shown = home.trace().string() + ".shown";
        int status = -1;
        home.run(QStringLiteral(ZEFFIK3D_PATH),
                 {QStringLiteral("--trace"), QString::fromStdString(shown.string()), QStringLiteral("--replay"),
                  QString::fromStdString(home.lastRun(n).string())},
                 status);
        EXPECT_EQ(status, 0) << "last-" << n;
        shownLines += withoutNumbers(readAll(shown));
    }
    EXPECT_EQ(shownLines, withoutNumbers(traced));
}

// A jump on a key the player chose in the settings (J for Space): the game
// takes off as with Space, and its recording holds the written key, so that
// it replays headless to the game's own updates, as a run with Space does.
TEST(RecordedPlay, AJumpOnTheKeyThePlayerChoseIsRecordedAsTheWrittenKey) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    RecordingHome home;
    home.keepSetting("[keys]\njump=J\n");
    QProcess game;
    QString window;
    ASSERT_NO_FATAL_FAILURE(playTheLevel(home, home.environment(), game, window));
    {
        HeldKey j("j");
        ASSERT_TRUE(waitUntil([&] { return newestUpdate(home.trace()).state == 2; }, "J makes Zeffik take off"));
    }
    {
        // Space's action is on J now: Space does nothing.
        HeldKey space("space");
        const std::size_t lines = newestUpdate(home.trace()).lines;
        ASSERT_TRUE(waitUntil([&] { return newestUpdate(home.trace()).lines > lines + 30; }, "frames with Space held"));
    }
    ASSERT_TRUE(waitUntil([&] { return newestUpdate(home.trace()).state == 0; }, "Zeffik lands and stands"));
    xdo({"key", "Escape"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);

    const std::string run = readAll(home.lastRun(1));
    EXPECT_NE(run.find("\nkd 32 0\n"), std::string::npos) << "J is recorded as Space, the key the rules saw";
    EXPECT_NE(run.find("\nku 32 0\n"), std::string::npos);
    EXPECT_EQ(run.find("\nkd 74 "), std::string::npos) << "J itself is never recorded";
    int status = -1;
    const std::string replayed = home.run(
        QStringLiteral(ZEFFIK_REPLAY_PATH),
        {QStringLiteral("--data"), QStringLiteral(ZEFFIK3D_DIR), QString::fromStdString(home.lastRun(1).string())},
        status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(withoutNumbers(updateLines(replayed)), withoutNumbers(readAll(home.trace())));
}

// The windows of the game's process other than the game window: its
// message boxes.
std::vector<ProcessWindow> boxesOf(const QProcess& game) {
    std::vector<ProcessWindow> boxes;
    for (const ProcessWindow& w : windowsOf(game.processId()))
        if (w.size != QSize(643, 586)) boxes.push_back(w);
    return boxes;
}

// A level with the win block one step ahead, played in the game window:
// Space held until Zeffik takes off, then "You Win" shows.
void jumpOntoTheWinBlock(RecordingHome& home, QProcess& game) {
    std::ofstream(home.level()) << "Win ahead\n4,0,1,0\n";
    QString window;
    ASSERT_NO_FATAL_FAILURE(playTheLevel(home, home.environment(), game, window));
    xdo({"keydown", "space"});
    const bool tookOff =
        waitUntil([&] { return readAll(home.trace()).find(" st 2 ") != std::string::npos; }, "Zeffik takes off");
    xdo({"keyup", "space"});
    ASSERT_TRUE(tookOff);
    ASSERT_TRUE(waitUntil([&] { return !boxesOf(game).empty(); }, "You Win shows"));
}

// A jump onto the win block, "You Win" read for a while and closed with
// Return (the main keyboard's Enter, as a player would), then Escape. Played
// in the game window, the recording shows the box as long as the player had
// it open, closes it by itself and ends by itself with status 0, with the
// game's own updates.
TEST(RecordedPlay, AWonRunReplaysOnScreenClosingItsBoxByItselfAndEndsByItself) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    constexpr int kBoxReadMs = 800;
    RecordingHome home;
    QProcess game;
    ASSERT_NO_FATAL_FAILURE(jumpOntoTheWinBlock(home, game));
    QTest::qWait(kBoxReadMs);
    xdo({"key", "Return"});
    EXPECT_TRUE(waitUntil([&] { return boxesOf(game).empty(); }, "Return closes the box"));
    const std::size_t linesAtClose = readAll(home.trace()).size();
    ASSERT_TRUE(waitUntil([&] { return readAll(home.trace()).size() > linesAtClose + 2000; }, "the game plays on"));
    xdo({"key", "Escape"});
    ASSERT_TRUE(game.waitForFinished(10000));
    ASSERT_EQ(game.exitCode(), 0);
    const std::string run = readAll(home.lastRun());
    ASSERT_NE(run.find("\nb win\n"), std::string::npos) << run;

    const fs::path shown = home.trace().string() + ".shown";
    QProcess replay;
    replay.setProcessEnvironment(home.environment());
    replay.start(QStringLiteral(ZEFFIK3D_PATH),
                 {QStringLiteral("--trace"), QString::fromStdString(shown.string()), QStringLiteral("--replay"),
                  QString::fromStdString(home.lastRun().string())});
    ASSERT_TRUE(replay.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return !boxesOf(replay).empty(); }, "the replay shows You Win", 20000));
    QElapsedTimer open;
    open.start();
    EXPECT_TRUE(waitUntil([&] { return boxesOf(replay).empty(); }, "the box closes by itself", 20000));
    // Never sooner than the player closed it (later on a busy machine).
    EXPECT_GT(open.elapsed(), kBoxReadMs / 2);
    EXPECT_TRUE(replay.waitForFinished(20000)) << "the replay ends by itself";
    EXPECT_EQ(replay.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(replay.exitCode(), 0);
    EXPECT_EQ(withoutNumbers(readAll(shown)), withoutNumbers(readAll(home.trace())));
}

// SIGTERM while "You Win" is open, where Qt's own loop runs and no pass of
// the game: the game ends by the signal with its run whole, the box in it,
// and the win kept as the level's best run.
TEST(RecordedPlay, AStopSignalWhileTheBoxIsOpenKeepsTheRunWhole) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    RecordingHome home;
    QProcess game;
    ASSERT_NO_FATAL_FAILURE(jumpOntoTheWinBlock(home, game));
    ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    const std::string run = readAll(home.lastRun());
    EXPECT_NE(run.find("\nb win\n"), std::string::npos) << run;
    ASSERT_GT(run.size(), 9u);
    EXPECT_EQ(run.substr(run.size() - 9), "end quit\n");
    int bestruns = 0;
    for (const auto& entry : fs::directory_iterator(home.lastRun().parent_path()))
        bestruns += entry.path().filename().string().rfind("best-", 0) == 0;
    EXPECT_EQ(bestruns, 1);
}

// Where numbers are written with a decimal comma, the game still draws and
// plays, and what it writes for programs to read has points: its trace is
// the C locale's and zeffik-replay plays its recording, in either locale,
// to the same bytes.
TEST(RecordedPlay, InADecimalCommaLocaleTheTraceAndTheReplayAreTheCLocales) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    const fs::path locales = ZEFFIK_LOCALE_PATH;
    ASSERT_TRUE(fs::exists(locales / ZEFFIK_COMMA_LOCALE / "LC_NUMERIC")) << "the test locale is built with the tests";
    RecordingHome home;
    QProcessEnvironment comma = home.environment();
    comma.insert("LC_ALL", ZEFFIK_COMMA_LOCALE);
    comma.insert("LOCPATH", QString::fromStdString(locales.string()));
    QProcess game;
    QString window;
    ASSERT_NO_FATAL_FAILURE(playTheLevel(home, comma, game, window));
    // An odd pixel is a fraction of a point: the drag's positions are no
    // whole numbers.
    xdo({"mousemove", "--window", window, "301", "301", "mousedown", "3"});
    xdo({"mousemove", "--window", window, "341", "311", "mouseup", "3"});
    const Traced start = newestUpdate(home.trace());
    {
        HeldKey up("Up");
        // Until he stands somewhere off the grid's whole units: a number
        // with a fraction, written with a point.
        ASSERT_TRUE(waitUntil(
            [&] {
                return !newestUpdate(home.trace()).at(start) && readAll(home.trace()).find('.') != std::string::npos;
            },
            "Zeffik walks to a place with a fraction"));
    }
    xdo({"key", "Escape"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);

    const std::string recorded = readAll(home.lastRun());
    EXPECT_NE(recorded.find("\nmd 2 0 225.75 225.75\n"), std::string::npos) << recorded.substr(0, 400);
    const std::string traced = readAll(home.trace());
    EXPECT_EQ(traced.find(','), std::string::npos);
    EXPECT_NE(traced.find('.'), std::string::npos) << "Zeffik walked";
    const QStringList replay = {QStringLiteral("--data"), QStringLiteral(ZEFFIK3D_DIR),
                                QString::fromStdString(home.lastRun().string())};
    int status = -1;
    const std::string inC = home.run(QStringLiteral(ZEFFIK_REPLAY_PATH), replay, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(withoutNumbers(updateLines(inC)), withoutNumbers(traced));
    const std::string inComma = home.run(QStringLiteral(ZEFFIK_REPLAY_PATH), replay, status, nullptr, comma);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(inComma, inC);
}

// zeffik3d --replay and zeffik-replay refuse the file at path alike, before
// any window: status 1 and a message that says why, its bytes all printable.
void refusedAlike(RecordingHome& home, const fs::path& path, const std::string& name, const std::string& says) {
    for (const QString& program : {QStringLiteral(ZEFFIK3D_PATH), QStringLiteral(ZEFFIK_REPLAY_PATH)}) {
        const QStringList arguments =
            program == QStringLiteral(ZEFFIK3D_PATH)
                ? QStringList{QStringLiteral("--replay"), QString::fromStdString(path.string())}
                : QStringList{QString::fromStdString(path.string())};
        int status = -1;
        std::string error;
        home.run(program, arguments, status, &error);
        EXPECT_EQ(status, 1) << name << " " << program.toStdString();
        EXPECT_NE(error.find(says), std::string::npos) << name << ": " << error;
        EXPECT_TRUE(
            std::all_of(error.begin(), error.end(), [](char c) { return c == '\n' || (c >= 0x20 && c != 0x7f); }))
            << name << ": " << error;
    }
}

TEST(RecordedPlay, ARecordingThatCannotBePlayedIsToldAndEndsWithStatusOne) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    RecordingHome home;
    const fs::path run = home.level().parent_path().parent_path() / "bad.zrun";
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const std::string hash(64, '0');
    const std::string head = "zeffik3d-run 1\nlevel " + hash + " steps.txt\n";
    const Case cases[] = {
        {"damaged", head + "p\nt x\nend escape\n", "damaged at line 4"},
        {"newer", "zeffik3d-run 7\n", "newer Zeffik3D (format 7"},
        {"changed", head + "end escape\n", "steps.txt has changed"},
        {"missing", "zeffik3d-run 1\nlevel " + hash + " gone.txt\nend escape\n", "gone.txt is not among"},
        // A terminal would clear its screen and ring at the damaged record.
        {"control codes", head + "p\n\x1b[2J\a\nend escape\n", "unknown record: \\x1b[2J\\x07"},
    };
    for (const Case& c : cases) {
        std::ofstream(run) << c.text;
        refusedAlike(home, run, c.name, c.says);
    }
}

// What is no recording file: a folder, a named pipe (whose reader would wait
// for a writer for ever), a device, an empty file.
TEST(RecordedPlay, WhatIsNoRecordingFileIsRefusedAlike) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    RecordingHome home;
    const fs::path folder = home.level().parent_path();
    const fs::path pipe = folder.parent_path() / "pipe.zrun";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path empty = folder.parent_path() / "empty.zrun";
    std::ofstream(empty).close();
    const struct {
        const char* name;
        fs::path path;
        const char* says;
    } cases[] = {
        {"folder", folder, "levels is not a regular file"},
        {"named pipe", pipe, "pipe.zrun is not a regular file"},
        {"device", "/dev/zero", "/dev/zero is not a regular file"},
        {"empty", empty, "empty.zrun: it is empty"},
    };
    for (const auto& c : cases) refusedAlike(home, c.path, c.name, c.says);
}

// The update trace is never a file the game reads, by any name: refused
// before it is opened, the file keeps its bytes. Nor does a named pipe that
// nothing reads keep the game waiting before its window.
TEST(UpdateTrace, IsRefusedWhenItIsAFileTheGameReadsOrAPipeNothingReads) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    RecordingHome home;
    const fs::path folder = home.level().parent_path().parent_path();
    const QString level = QString::fromStdString(home.level().string());
    const fs::path link = folder / "link.txt";
    fs::create_hard_link(home.level(), link);
    const fs::path run = folder / "steps.zrun";
    const QByteArray hash = QCryptographicHash::hash(QByteArray(kSteps), QCryptographicHash::Sha256).toHex();
    const std::string recording = "zeffik3d-run 1\nlevel " + hash.toStdString() + " steps.txt\nend escape\n";
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const QString replay = QString::fromStdString(run.string());
    const struct {
        const char* name;
        fs::path trace;
        QStringList then;
        const char* says;
    } cases[] = {
        {"the level", home.level(), {level}, "which the game reads"},
        {"a link to the level", link, {level}, "which the game reads"},
        {"the recording", run, {QStringLiteral("--replay"), replay}, "which the game reads"},
        {"the recording's level", home.level(), {QStringLiteral("--replay"), replay}, "which the game reads"},
        {"a pipe nothing reads", pipe, {level}, "nothing reads the named pipe"},
    };
    for (const auto& c : cases) {
        std::ofstream(home.level()) << kSteps;
        std::ofstream(run) << recording;
        int status = -1;
        std::string error;
        home.run(QStringLiteral(ZEFFIK3D_PATH),
                 QStringList{QStringLiteral("--trace"), QString::fromStdString(c.trace.string())} + c.then, status,
                 &error, {}, 10000);
        EXPECT_EQ(status, 1) << c.name;
        EXPECT_NE(error.find("Zeffik3D: cannot write the update trace " + c.trace.string() + ": "), std::string::npos)
            << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(readAll(home.level()), kSteps) << c.name;
        EXPECT_EQ(readAll(run), recording) << c.name;
    }
}

// A trace that cannot be written (here a full disk) is said once on standard
// error; the game plays on and ends with status 1.
TEST(UpdateTrace, AWriteThatFailsIsSaidOnceAndTheGameEndsWithStatusOne) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    RecordingHome home;
    QProcess game;
    game.setProcessEnvironment(home.environment());
    game.start(QStringLiteral(ZEFFIK3D_PATH),
               {QStringLiteral("--trace"), QStringLiteral("/dev/full"), QString::fromStdString(home.level().string())});
    ASSERT_TRUE(game.waitForStarted());
    std::string error;
    const std::string says = "Zeffik3D: cannot write the update trace /dev/full: No space left on device";
    ASSERT_TRUE(
        waitUntil([&] { return (error += game.readAllStandardError().toStdString()).find(says) != std::string::npos; },
                  "the game says why it refuses the recording"))
        << error;
    std::vector<ProcessWindow> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsOf(game.processId())).empty(); },
                          "the refusal's message box comes up"));
    closeFromTitleBar(windows.front().id);
    ASSERT_TRUE(game.waitForFinished(10000));
    error += game.readAllStandardError().toStdString();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(error.find(says, error.find(says) + 1), std::string::npos) << "said once: " << error;
}

}  // namespace
}  // namespace zk::test
