// The game's program as a player starts it: the launcher from the game folder,
// the two ways it ends before a level is played, a level named on the command
// line, and the player's own files in a state that must not stop the game.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <QProcess>
#include <QTest>

#include "full_disk.h"
#include "gui_fixture.h"
#include "platform/runtime/keep_faults.h"
#include "startup/player_files.h"
#include "world/run/run_file.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The player's own folders, fresh for each test, so that nothing of the
// machine's player is read or written.
class PlayerHome {
public:
    PlayerHome() : path_(runFolder() / ("home-" + std::to_string(++count_))) {
        fs::create_directories(path_ / "config");
        fs::create_directories(path_ / "data");
    }
    ~PlayerHome() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // The file of the run that game plays.
    fs::path playing(const QProcess& game) const {
        return path_ / ("data/zeffik3d/runs/playing-" + std::to_string(game.processId()) + ".zrun");
    }
    // more: variables of the environment besides.
    void startIn(QProcess& game, const QStringList& arguments, const QString& program = QStringLiteral(ZEFFIK3D_PATH),
                 const QProcessEnvironment& more = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(more);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((path_ / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((path_ / "data").string()));
        game.setProcessEnvironment(environment);
        game.start(program, arguments);
    }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// The first window the program maps.
ProcessWindow firstWindow(const QProcess& game) {
    std::vector<ProcessWindow> windows;
    const bool up = waitUntil([&] { return !(windows = windowsOf(game.processId())).empty(); },
                              "the program's first window comes up");
    return up ? windows.front() : ProcessWindow{0, {}, {}};
}

// The launcher opens and, closed from its title bar, ends the game with
// status 0.
void openAndCloseTheLauncher(QProcess& game, const std::string& when) {
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow launcher = firstWindow(game);
    EXPECT_EQ(launcher.size, QSize(252, 344)) << when;
    closeFromTitleBar(launcher.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0) << when;
}

TEST(GameProgram, OpensTheLauncherAndEndsWithStatusZeroWhenItIsClosed) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    QProcess game;
    game.start(QStringLiteral(ZEFFIK3D_PATH), {});
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow launcher = firstWindow(game);
    EXPECT_EQ(launcher.title, "Zeffik3D");
    EXPECT_EQ(launcher.size, QSize(252, 344));
    closeFromTitleBar(launcher.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

// A scale factor no window can be drawn at: the launcher comes up at the
// nearest one allowed (or unscaled for what is no number), the program says
// so on standard error and ends as ever when the launcher is closed.
struct ScaleCase {
    const char* name;
    const char* given;
    double drawnAt;
    const char* says;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class ScaleFactors : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactors, OutsideWhatAWindowCanBeDrawnAtAreKeptInside) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    const ScaleCase& c = GetParam();
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromUtf8(c.given));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEFFIK3D_PATH), {});
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow launcher = firstWindow(game);
    ASSERT_NE(launcher.id, 0u) << "no window came up";
    EXPECT_NEAR(launcher.size.width(), 252 * c.drawnAt, 3 + 2 * c.drawnAt);
    EXPECT_NEAR(launcher.size.height(), 344 * c.drawnAt, 3 + 2 * c.drawnAt);
    closeFromTitleBar(launcher.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    const QString said = QString::fromUtf8(game.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("Zeffik3D: QT_SCALE_FACTOR=%1 %2\n").arg(c.given, c.says)))
        << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Program, ScaleFactors,
    ::testing::Values(ScaleCase{"zero", "0", 0.1, "is outside 0.1 to 10; the windows are drawn at 0.1 instead"},
                      ScaleCase{"hundred", "100", 10, "is outside 0.1 to 10; the windows are drawn at 10 instead"},
                      ScaleCase{"negative", "-2", 0.1, "is outside 0.1 to 10; the windows are drawn at 0.1 instead"},
                      ScaleCase{"no_number", "big", 1, "is not a number; the windows are drawn unscaled"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program finds its files beside itself, wherever it is started from.
TEST(GameProgram, WithoutItsTitlePictureShowsTheErrorAndEndsWithStatusOne) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    ProgramFolder folder;
    folder.write("level1.txt", "1,1,1,0\n");
    fs::copy_file(ZEFFIK3D_PATH, folder.path() / "zeffik3d");
    QProcess game;
    game.setWorkingDirectory(QStringLiteral(ZEFFIK3D_DIR));
    game.start(QString::fromStdString((folder.path() / "zeffik3d").string()), {});
    ASSERT_TRUE(game.waitForStarted());
    // The error's message box, not the launcher.
    const ProcessWindow box = firstWindow(game);
    EXPECT_EQ(box.title, "Zeffik3D");
    EXPECT_NE(box.size, QSize(252, 344));
    // With the keyboard the box waits for its OK, and nothing comes up beside it.
    EXPECT_TRUE(waitUntil([&] { return inputFocus() == box.id; }, "the box takes the keyboard"));
    EXPECT_EQ(windowsOf(game.processId()).size(), 1u);
    closeFromTitleBar(box.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
}

// The level's own game window straight away; the launcher never shows.
TEST(GameProgram, PlaysTheLevelNamedOnTheCommandLineWithoutTheLauncher) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    QProcess game;
    home.startIn(game, {QStringLiteral(ZEFFIK3D_DIR "/01-first-steps.txt")});
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow window = firstWindow(game);
    EXPECT_EQ(window.title, "Zeffik3D");
    EXPECT_EQ(window.size, QSize(643, 586));
    // Its run has begun, past where a launcher would have come.
    EXPECT_TRUE(waitUntil([&] { return fs::exists(home.playing(game)); }, "the level's run begins"));
    EXPECT_EQ(windowsOf(game.processId()).size(), 1u);
    closeFromTitleBar(window.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
}

// With a sound system that is not there the level plays all the same,
// silent; one line says why, and the game ends as ever.
TEST(GameProgram, PlaysSilentlyWhenItsSoundCannotOpenAndSaysSoOnce) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    QProcess game;
    QProcessEnvironment sound;
    sound.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
    home.startIn(game, {QStringLiteral(ZEFFIK3D_DIR "/01-first-steps.txt")}, QStringLiteral(ZEFFIK3D_PATH), sound);
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow window = firstWindow(game);
    EXPECT_EQ(window.size, QSize(643, 586));
    EXPECT_TRUE(waitUntil([&] { return fs::exists(home.playing(game)); }, "the level's run begins"));
    closeFromTitleBar(window.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(game.readAllStandardError());
    EXPECT_EQ(said.count(QStringLiteral("Zeffik3D: playing on without sound: ")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("no-such-driver"))) << "SDL's reason: " << said.toStdString();
}

// A file name is bytes, UTF-8 or not: the level plays from the command line,
// its run is kept under its name, and that run replays.
TEST(GameProgram, ALevelWhoseNameIsNotUtf8PlaysFromTheCommandLineAndItsRunIsKept) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    const fs::path levels = home.path() / "data/zeffik3d/levels";
    fs::create_directories(levels);
    std::ofstream(levels /
                  "bad\xff\xfe"
                  "bytes.txt")
        << "Odd name\n1,1,1,0\n";
    QProcess game;
    // QProcess passes text only: the shell makes the name's bytes.
    home.startIn(game,
                 {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%s/bad\\377\\376bytes.txt' \"$1\")\""),
                  QStringLiteral(ZEFFIK3D_PATH), QString::fromStdString(levels.string())},
                 QStringLiteral("/bin/sh"));
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow window = firstWindow(game);
    EXPECT_EQ(window.size, QSize(643, 586)) << "the level's window, not a message";
    EXPECT_TRUE(waitUntil([&] { return fs::exists(home.playing(game)); }, "the level's run begins"));
    closeFromTitleBar(window.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();

    std::stringstream run;
    run << std::ifstream(home.path() / "data/zeffik3d/runs/last-1.zrun").rdbuf();
    EXPECT_NE(run.str().find(" bad%FF%FEbytes.txt\n"), std::string::npos) << run.str();
    QProcess replay;
    home.startIn(replay,
                 {QStringLiteral("--data"), QStringLiteral(ZEFFIK3D_DIR),
                  QString::fromStdString((home.path() / "data/zeffik3d/runs/last-1.zrun").string())},
                 QStringLiteral(ZEFFIK_REPLAY_PATH));
    ASSERT_TRUE(replay.waitForFinished(10000));
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
}

// As when the launcher hands it over: the loader's message, then status 1.
TEST(GameProgram, ABadLevelOnTheCommandLineShowsTheLoadersMessageAndEndsWithStatusOne) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    const fs::path level = home.path() / "bad.txt";
    std::ofstream(level) << "header\n1,one,2,0\n";
    QProcess game;
    home.startIn(game, {QString::fromStdString(level.string())});
    ASSERT_TRUE(game.waitForStarted());
    const ProcessWindow box = firstWindow(game);
    EXPECT_EQ(box.title, "Zeffik3D");
    EXPECT_NE(box.size, QSize(643, 586));
    EXPECT_NE(box.size, QSize(252, 344));
    closeFromTitleBar(box.id);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 1);
    // Told on standard error too, on one line.
    const QString said = QString::fromLocal8Bit(game.readAllStandardError());
    const QString line =
        QStringLiteral("Zeffik3D: Type mismatch: %1: record 1, field x, line 2: \"one\" is not a number")
            .arg(QString::fromStdString(level.string()));
    EXPECT_EQ(said.count(line), 1) << said.toStdString();
}

// Qt's own options are taken, with their values, and left to Qt: with
// -platform offscreen the game starts without any display, and a level that
// does not load is told on standard error while its box waits unseen.
TEST(GameProgram, TakesQtsOwnOptionsAndTellsALoadErrorOnStandardError) {
    PlayerHome home;
    const fs::path missing = home.path() / "missing.txt";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home.path() / "config").string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((home.path() / "data").string()));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEFFIK3D_PATH),
               {"-platform", "offscreen", "-style", "fusion", "-reverse", QString::fromStdString(missing.string())});
    ASSERT_TRUE(game.waitForStarted());
    const QString line = QStringLiteral("Zeffik3D: File not found: %1\n").arg(QString::fromStdString(missing.string()));
    QString said;
    const bool told = waitUntil(
        [&] {
            said += QString::fromLocal8Bit(game.readAllStandardError());
            return said.contains(line);
        },
        "the load error is told on standard error", 30000);
    EXPECT_TRUE(told) << said.toStdString();
    game.kill();
    game.waitForFinished(10000);
}

// A level that does not load is told in the player's language, the file's
// name and the level's own bytes as they are; in English as it always was.
TEST(GameProgram, TellsALoadErrorInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* line;  // %1 is the level's path
    };
    const Case cases[] = {
        {"C", "Zeffik3D: Type mismatch: %1: record 1, field x, line 2: \"one\" is not a number like 2, -1 or 0.5\n"},
        {"de",
         "Zeffik3D: Typen unverträglich: %1: Datensatz 1, Feld x, Zeile 2: \"one\" ist keine Zahl wie 2, -1 "
         "oder 0.5\n"},
    };
    PlayerHome home;
    const fs::path level = home.path() / "bad.txt";
    std::ofstream(level) << "header\n1,one,2,0\n";
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert(std::string_view(c.language) == "C" ? "LC_ALL" : "LANGUAGE", c.language);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home.path() / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((home.path() / "data").string()));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(ZEFFIK3D_PATH), {"-platform", "offscreen", QString::fromStdString(level.string())});
        ASSERT_TRUE(game.waitForStarted());
        const QString line = QString::fromUtf8(c.line).arg(QString::fromStdString(level.string()));
        QString said;
        const bool told = waitUntil(
            [&] {
                said += QString::fromUtf8(game.readAllStandardError());
                return said.contains(line);
            },
            "the load error is told on standard error", 30000);
        EXPECT_TRUE(told) << c.language << ": " << said.toStdString();
        game.kill();
        game.waitForFinished(10000);
    }
}

// Without HOME and without an absolute XDG folder the game keeps nothing,
// says so once, and writes nothing under /; relative XDG folders are ignored
// for the ones under HOME.
TEST(GameProgram, KeepsThePlayersFilesOnlyInAbsoluteFolders) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    const fs::path here = home.path() / "here";
    fs::create_directories(here);
    const std::vector<fs::path> underRoot = {"/.config/zeffik3d", "/.local/share/zeffik3d"};
    std::vector<bool> thereBefore;
    for (const fs::path& folder : underRoot) thereBefore.push_back(fs::exists(folder));
    for (const bool withHome : {false, true}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("HOME");
        if (withHome) environment.insert("HOME", QString::fromStdString(home.path().string()));
        environment.insert("XDG_CONFIG_HOME", "config");
        environment.insert("XDG_DATA_HOME", "data");
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QString::fromStdString(here.string()));
        game.start(QStringLiteral(ZEFFIK3D_PATH), {});
        openAndCloseTheLauncher(game, withHome ? "with HOME" : "without HOME");
        const QString said = QString::fromLocal8Bit(game.readAllStandardError());
        const QString nothingKept = QStringLiteral(
            "Zeffik3D: HOME is not set to a folder and neither XDG_DATA_HOME nor XDG_CONFIG_HOME is an absolute "
            "path: nothing is kept (settings, best times, runs)\n");
        EXPECT_EQ(said.count(nothingKept), withHome ? 0 : 1) << said.toStdString();
        EXPECT_FALSE(fs::exists(here / "config")) << "a relative XDG_CONFIG_HOME was used";
        EXPECT_FALSE(fs::exists(here / "data")) << "a relative XDG_DATA_HOME was used";
    }
    for (std::size_t i = 0; i < underRoot.size(); ++i) {
        if (!thereBefore[i]) {
            EXPECT_FALSE(fs::exists(underRoot[i])) << underRoot[i] << " was made";
        }
    }
    EXPECT_TRUE(fs::is_directory(home.path() / ".local/share/zeffik3d/levels"));
}

// A settings file that is a folder, garbage in it, a level folder that
// cannot be made: the launcher opens all the same.
TEST(GameProgram, PlayersFilesThatCannotBeReadOrWrittenDoNotStopTheGame) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    PlayerHome home;
    fs::create_directories(home.path() / "config/zeffik3d/zeffik3d.conf");
    std::ofstream(home.path() / "data/zeffik3d") << "a file where the folder would go";
    for (const bool damaged : {false, true}) {
        if (damaged) {
            fs::remove_all(home.path() / "config/zeffik3d");
            fs::create_directories(home.path() / "config/zeffik3d");
            std::ofstream(home.path() / "config/zeffik3d/zeffik3d.conf", std::ios::binary)
                << std::string("\0\xff[launcher\nlevel=\x01\x02\n=\n[[", 22);
            fs::permissions(home.path() / "config/zeffik3d", fs::perms::owner_read | fs::perms::owner_exec);
        }
        QProcess game;
        home.startIn(game, {});
        openAndCloseTheLauncher(game, damaged ? "damaged" : "a folder");
    }
    fs::permissions(home.path() / "config/zeffik3d", fs::perms::owner_all);
}

// A game ended from outside while a level plays: killed, it leaves its run
// so far, which replays up to where it stops; a stop signal ends it as Escape
// does, its run kept whole, and the program by the signal.
struct Stop {
    const char* name;
    int signal;
};

class StoppedFromOutside : public ::testing::TestWithParam<Stop> {};

std::string bytesof(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST_P(StoppedFromOutside, KeepsTheRunPlayedSoFar) {
    const Stop& stop = GetParam();
    PlayerHome home;
    QProcess game;
    home.startIn(game, {QStringLiteral(ZEFFIK3D_DIR "/01-first-steps.txt")});
    ASSERT_TRUE(game.waitForStarted());
    const fs::path runs = home.path() / "data/zeffik3d/runs";
    const fs::path playing = home.playing(game);
    // Played until the file holds a part of the run.
    ASSERT_TRUE(waitUntil([&] { return playedMs(playing) > 200; }, "the run's file holds 200 ms of play", 15000))
        << bytesof(playing);
    ::kill(pid_t(game.processId()), stop.signal);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    if (stop.signal == SIGKILL) {
        ASSERT_TRUE(fs::exists(playing));
        QProcess replay;
        replay.start(QStringLiteral(ZEFFIK_REPLAY_PATH), {QString::fromStdString(playing.string())});
        ASSERT_TRUE(replay.waitForFinished(10000));
        EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
        EXPECT_TRUE(replay.readAllStandardError().contains("was cut off"));
        EXPECT_TRUE(replay.readAllStandardOutput().startsWith("u 1 "));
        return;
    }
    EXPECT_FALSE(fs::exists(playing));
    const std::string kept = bytesof(runs / "last-1.zrun");
    EXPECT_GT(playedMs(runs / "last-1.zrun"), 200u);
    EXPECT_FALSE(readrunfile(kept).cut);
    EXPECT_EQ(kept.substr(kept.size() - 9), "end quit\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedFromOutside,
                         ::testing::Values(Stop{"Kill", SIGKILL}, Stop{"Term", SIGTERM}, Stop{"Hangup", SIGHUP},
                                           Stop{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch set on a full disk: the settings file keeps what it held, and
// that the switch could not be kept is said once.
TEST(PlayersFiles, SettingsOnAFullDiskKeepTheOldFile) {
    PlayerHome home;
    const fs::path conf = home.path() / "config/zeffik3d/zeffik3d.conf";
    auto bytes = [&] {
        std::stringstream text;
        text << std::ifstream(conf).rdbuf();
        return text.str();
    };
    std::string before;
    GameFiles files;
    std::unique_ptr<KeptSettings> store;
    const int status = onfulldisk(
        home.path() / "config",
        [&] {
            ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
            store = usePlayerFiles(files);
            files.settings().keepSwitch("overlays/shadow", false);
            before = bytes();
        },
        [&]() -> std::string {
            ::testing::internal::CaptureStderr();
            files.settings().keepSwitch("overlays/floor", false);
            files.settings().keepSwitch("overlays/ring", false);
            const std::string said = ::testing::internal::GetCapturedStderr();
            if (before.find("shadow=false") == std::string::npos) return "not kept with room: " + before;
            if (bytes() != before) return "the file changed to: " + bytes();
            if (fs::directory_iterator(conf.parent_path()) != fs::directory_iterator() &&
                std::distance(fs::directory_iterator(conf.parent_path()), {}) != 1)
                return "a temporary file was left";
            const std::size_t at = said.find("could not keep the settings (");
            if (at == std::string::npos || said.find("could not keep", at + 1) != std::string::npos)
                return "not said once: " + said;
            if (files.settings().keptSwitch("overlays/floor", true)) return "the game forgot the switch it set";
            return {};
        });
    if (status == kNoFullDisk) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zk::test
