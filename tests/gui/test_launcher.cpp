// The launcher on screen, over a program folder of real files: the level list,
// the controls, the focus, and starting a level by "Play Level" or Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>

#include "game_languages.h"
#include "gui_fixture.h"
#include "kept_in_memory.h"
#include "launcher/Form1.h"
#include "platform/qt/controls.h"
#include "platform/runtime/kept_settings.h"
#include "platform/runtime/program_folder.h"
#include "startup/player_files.h"
#include "startup/translations.h"
#include "virtual_pad.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// The game window the launcher starts, recording the level it was given.
class GameProbe : public Window {
public:
    // Keeps a reference to the launcher that makes the probe, so that launcher has to outlive it.
    explicit GameProbe(const Window& launcher) : launcher_(launcher) {}
    // Copies the launcher's Tag at load time. A level path put into Tag after the game window had
    // loaded would leave this copy without it, which is how the tests check the order of the two
    // steps.
    void Form_Load() override { levelAtLoad = launcher_.Tag; }
    std::string levelAtLoad;

private:
    const Window& launcher_;
};

class Launcher : public Form1 {
public:
    explicit Launcher(GameFiles& files) : Form1(screenToolkit(), files) {}

protected:
    std::unique_ptr<Window> newGameWindow() override { return std::make_unique<GameProbe>(*this); }
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a border of one pixel on each side, this picture gives the 249 x 180 image box that
        // the placement test expects.
        folder.writePicture("title.jpg", 247, 178);
        // Four of these must stay out of the list: "notes.md" and "level.txt.bak" end in something
        // else, "txt" has no dot, and ".hidden.txt" begins with one. The endings ".TXT" and ".Txt"
        // count as ".txt".
        for (const char* name : {"level1.txt", "zz.txt", "Level2.TXT", "a.txt", "notes.md", "level.txt.bak", "txt",
                                 ".hidden.txt", "b.Txt"})
            folder.write(name, "1,1,1,0\n");
        // A folder is not a level, whatever its name ends in.
        fs::create_directory(folder.path() / "folder.txt");
        // A link whose target does not exist is left out of the list, while the next one, which
        // leads to a real file, is listed under its own name. Both targets are relative to the
        // folder that holds the link.
        fs::create_symlink("nowhere.txt", folder.path() / "broken.txt");
        fs::create_symlink("a.txt", folder.path() / "linked.txt");
    }

    void open() { open(folder); }
    // The launcher of the program folder from.
    void open(ProgramFolder& from) {
        launcher = std::make_unique<Launcher>(from.files);
        launcher->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }
    QWidget* widget() const { return static_cast<QtNativeWindow*>(launcher->native())->clientArea(); }
    GameProbe* game() const { return static_cast<GameProbe*>(launcher->game()); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (int i = 0; i < launcher->List1.ListCount(); ++i) names.push_back(launcher->List1.List(i));
        return names;
    }
    std::string path(const std::string& name) const { return (folder.path() / name).string(); }

    // Declared before the launcher, and so destroyed after it.
    ProgramFolder folder;
    std::unique_ptr<Launcher> launcher;
};

TEST_F(LauncherTest, ListsThePlainTxtFilesByNameWithoutRegardToCase) {
    open();
    // In plain byte order "Level2.TXT" would come first, since capitals precede small letters
    // there; here it follows "level1.txt".
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"a.txt", "b.Txt", "level1.txt", "Level2.TXT", "linked.txt", "zz.txt"}));
}

// Each character compared in upper case, so "_" comes after the letters and
// an accented capital sorts with its small letter; names that differ only in
// case come in the order of their bytes.
TEST_F(LauncherTest, NamesEqualWithoutRegardToCaseComeInTheOrderOfTheirBytes) {
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    for (const char* name : {"b.txt", "_c.txt", "\xc3\xa9mile.txt", "a.txt", "B.txt", "10.txt", "A.TXT", "9.txt",
                             "\xc3\x89mile.txt", "z.txt"})
        other.write(name);
    open(other);
    EXPECT_EQ(entries(), (std::vector<std::string>{"10.txt", "9.txt", "A.TXT", "a.txt", "B.txt", "b.txt", "z.txt",
                                                   "_c.txt", "\xc3\x89mile.txt", "\xc3\xa9mile.txt"}));
}

// A name wider than the list keeps its start and its end, "..." in its
// middle, within the list's edge, with nothing to scroll sideways; the whole
// name is the entry's tool tip. The test runs again at scale factors 1.5 and
// 2 (see CMakeLists.txt).
TEST_F(LauncherTest, ANameWiderThanTheListShowsItsStartAndEndAndWholeAsItsToolTip) {
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    const std::string longest = "my-own-level-whose-name-runs-on-far-past-the-list-edge-1.txt";
    ASSERT_EQ(longest.size(), 60u);
    for (const std::string& name : {std::string("04-mind-the-gap.txt"), std::string("09-radioactive-run.txt"), longest})
        other.write(name);
    open(other);
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    EXPECT_EQ(widget()->size(), QSize(252, 344));
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    ASSERT_TRUE(waitUntil([&] { return list->visualItemRect(list->item(2)).isValid(); }, "the list lays out its rows"));
    const int edge = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        EXPECT_LE(row.right(), edge - 1) << list->item(i)->text().toStdString();
    }
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dpr = QString::number(shot.devicePixelRatioF());
    EXPECT_TRUE(shot.save(QString::fromStdString(::testing::TempDir()) + "launcher_long_name_" + dpr + ".png"));
    EXPECT_TRUE(
        widget()->grab().save(QString::fromStdString(::testing::TempDir()) + "launcher_long_names_" + dpr + ".png"));

    // The pointer resting on the long name shows it whole.
    const QRect row = list->visualItemRect(list->item(2));
    QHelpEvent rest(QEvent::ToolTip, row.center(), list->viewport()->mapToGlobal(row.center()));
    QCoreApplication::sendEvent(list->viewport(), &rest);
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }, "the name's tooltip shows"));
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(longest));
    QToolTip::hideText();
}

// Each entry is one row of text, whatever bytes its name holds: a line break
// shows as the return key's symbol, another control character or a byte that
// is not UTF-8 as the replacement character. The entries keep the bytes.
TEST_F(LauncherTest, EveryNameIsOneRowOfText) {
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    const std::vector<std::string> names{"a.txt",
                                         "bad\xff\xfe"
                                         "bytes.txt",
                                         "tab\there.txt", "two\nlines.txt"};
    for (const std::string& name : names) other.write(name);
    open(other);
    EXPECT_EQ(entries(), names);
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("bad\uFFFD\uFFFDbytes.txt"));
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("tab\uFFFDhere.txt"));
    EXPECT_EQ(list->item(3)->text(), QString::fromUtf8("two\u21B5lines.txt"));
    ASSERT_TRUE(waitUntil([&] { return list->visualItemRect(list->item(3)).isValid(); }, "the list lays out its rows"));
    for (int i = 1; i < list->count(); ++i)
        EXPECT_EQ(list->visualItemRect(list->item(i)).height(), list->visualItemRect(list->item(0)).height())
            << list->item(i)->text().toStdString();
    const QImage shot = list->viewport()->grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString(::testing::TempDir()) + "launcher_odd_names_" +
                          QString::number(shot.devicePixelRatioF()) + ".png"));

    launcher->List1.setListIndex(3);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, (other.path() / "two\nlines.txt").string());
}

TEST_F(LauncherTest, ListsNothingWithoutLevelFiles) {
    ProgramFolder empty;
    empty.writePicture("title.jpg", 40, 30);
    open(empty);
    EXPECT_EQ(launcher->List1.ListCount(), 0);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(game(), nullptr);
}

TEST_F(LauncherTest, PlayLevelHandsTheChosenLevelToTheGameWindow) {
    open();
    launcher->List1.setListIndex(2);
    const std::string chosen = launcher->List1.List(2);
    QTest::mouseClick(widgetOf<QPushButton>(launcher->Command1), Qt::LeftButton);
    EXPECT_EQ(launcher->Tag, path(chosen));
    EXPECT_FALSE(widget()->isVisible());
    EXPECT_FALSE(launcher->visible());
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->visible());
    // The probe saw the path while loading, so Tag was filled in before the game window loaded.
    EXPECT_EQ(game()->levelAtLoad, path(chosen));
}

// File names are bytes: one that is not UTF-8 still names its file.
TEST_F(LauncherTest, AnyFileNameReachesTheGameWindowAsItIs) {
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    const std::string name = "caf\xe9.txt";
    other.write(name);
    open(other);
    ASSERT_EQ(entries(), std::vector<std::string>{name});
    launcher->List1.setListIndex(0);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, (other.path() / name).string());
    EXPECT_TRUE(fs::exists(launcher->Tag));
}

// The player's own folder: listed after the shipped levels, in the listing's
// order; a name the shipped levels have is not listed again, and the shipped
// level keeps it. The folder need not exist.
TEST_F(LauncherTest, ListsThePlayersLevelsAfterTheShippedOnesAndEachNameOnce) {
    const fs::path own = runFolder() / "own-levels";
    fs::create_directories(own);
    for (const char* name : {"mine.txt", "a.txt", "LEVEL1.txt", "notes.md"}) std::ofstream(own / name) << "1,1,1,0\n";
    folder.files.folders.playerLevels = own.string();
    open();
    folder.files.folders.playerLevels.clear();
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.txt", "b.Txt", "level1.txt", "Level2.TXT", "linked.txt", "zz.txt",
                                                   "LEVEL1.txt", "mine.txt"}));
    launcher->List1.setListIndex(1);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, path("b.Txt"));
    fs::remove_all(own);

    folder.files.folders.playerLevels = (runFolder() / "no-such-folder").string();
    Launcher again{folder.files};
    again.Show();
    folder.files.folders.playerLevels.clear();
    EXPECT_EQ(again.List1.ListCount(), 6);
}

// The level last played is selected when the launcher opens again; nothing
// is when none was played, or when that level is gone.
TEST_F(LauncherTest, SelectsTheLevelLastPlayed) {
    KeptInMemory kept;
    folder.files.keepSettingsIn(&kept);
    open();
    EXPECT_EQ(launcher->List1.ListIndex(), -1);
    launcher->List1.setListIndex(3);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(kept.values["launcher/level"], path("Level2.TXT"));

    Launcher again{folder.files};
    again.Show();
    EXPECT_EQ(again.List1.ListIndex(), 3);
    EXPECT_EQ(widgetOf<QListWidget>(again.List1)->currentRow(), 3);

    fs::remove(folder.path() / "Level2.TXT");
    Launcher gone{folder.files};
    gone.Show();
    EXPECT_EQ(gone.List1.ListIndex(), -1);
}

// The player's settings file keeps the level last played by its bytes: one
// whose name is not UTF-8 is selected again at the next start, and one whose
// name is stays plain text in the file, as it always was.
TEST_F(LauncherTest, TheSettingsFileKeepsTheLevelLastPlayedWhateverBytesItsNameHolds) {
    const fs::path home = runFolder() / "settings-home";
    fs::remove_all(home);
    const QByteArray configWas = qgetenv("XDG_CONFIG_HOME"), dataWas = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / "data").string()));
    const std::string odd =
        "bad\xff\xfe"
        "bytes.txt";
    folder.write(odd, "1,1,1,0\n");
    // Each start with files of its own, as each start of the game has.
    const auto selectedAtStart = [&] {
        GameFiles files;
        files.folders = folder.files.folders;
        const auto store = usePlayerFiles(files);
        Launcher again{files};
        again.Show();
        std::string selected = again.List1.ListIndex() < 0 ? "" : again.List1.List(again.List1.ListIndex());
        return selected;
    };
    for (const std::string& name : {odd, std::string("level1.txt")}) {
        {
            GameFiles files;
            files.folders = folder.files.folders;
            const auto store = usePlayerFiles(files);
            Launcher launcher{files};
            launcher.Show();
            const std::vector<std::string> names = [&] {
                std::vector<std::string> all;
                for (int i = 0; i < launcher.List1.ListCount(); ++i) all.push_back(launcher.List1.List(i));
                return all;
            }();
            const auto at = std::find(names.begin(), names.end(), name);
            ASSERT_NE(at, names.end());
            launcher.List1.setListIndex(int(at - names.begin()));
            QTest::keyClick(widgetOf<QListWidget>(launcher.List1), Qt::Key_Return);
            EXPECT_EQ(launcher.Tag, path(name));
        }
        EXPECT_EQ(selectedAtStart(), name);
    }
    std::ifstream file(home / "config/zeffik3d/zeffik3d.conf");
    const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(kept.find("level=" + path("level1.txt") + "\n"), std::string::npos) << kept;

    for (const auto& [variable, was] : {std::pair{"XDG_CONFIG_HOME", configWas}, std::pair{"XDG_DATA_HOME", dataWas}})
        if (was.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, was);
    fs::remove_all(home);
}

TEST_F(LauncherTest, PlayLevelWithNoSelectionDoesNothing) {
    open();
    QTest::mouseClick(widgetOf<QPushButton>(launcher->Command1), Qt::LeftButton);
    EXPECT_EQ(launcher->Tag, "");
    EXPECT_TRUE(widget()->isVisible());
    EXPECT_EQ(game(), nullptr);
}

TEST_F(LauncherTest, TheListHasTheFocusAndEnterStartsTheSelectedLevel) {
    open();
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    EXPECT_EQ(widget()->focusWidget(), list);
    // The window's own focus widget is known even while the window is inactive, but the
    // application's focus needs an active window. The second check therefore runs only if
    // activation worked.
    if (activate(widget())) {
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
    EXPECT_EQ(launcher->List1.ListIndex(), -1);
    // The first arrow key selects the first entry.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(launcher->List1.ListIndex(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, path(launcher->List1.List(1)));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->levelAtLoad, launcher->Tag);
}

TEST_F(LauncherTest, EnterOnTheKeypadAndOnTheButtonStartTheLevelToo) {
    open();
    launcher->List1.setListIndex(0);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(launcher->Tag, path(launcher->List1.List(0)));

    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    other.write("one.txt");
    Launcher second{other.files};
    second.Show();
    second.List1.setListIndex(0);
    widgetOf<QPushButton>(second.Command1)->setFocus();
    QTest::keyClick(widgetOf<QPushButton>(second.Command1), Qt::Key_Return);
    EXPECT_EQ(second.Tag, (other.path() / "one.txt").string());
}

TEST_F(LauncherTest, EnterWithNoSelectionDoesNothing) {
    open();
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, "");
    EXPECT_EQ(game(), nullptr);
}

// Two clicks in quick succession, delivered to the window as the window
// system's are: Qt makes the double click of them.
void doubleClick(QListWidget* list, QPoint at) {
    QWindow* window = list->window()->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier,
                       window->mapFromGlobal(list->viewport()->mapToGlobal(at)));
    settle();
}

TEST_F(LauncherTest, DoubleClickOnAnEntryPlaysIt) {
    open();
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    const QRect entry = list->visualItemRect(list->item(3));
    doubleClick(list, entry.center());
    EXPECT_EQ(launcher->List1.ListIndex(), 3);
    EXPECT_EQ(launcher->Tag, path(launcher->List1.List(3)));
    EXPECT_FALSE(widget()->isVisible());
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->visible());
    EXPECT_EQ(game()->levelAtLoad, launcher->Tag);
}

// Below the last entry there is no level to play, even with one selected.
TEST_F(LauncherTest, DoubleClickBelowTheEntriesDoesNothing) {
    open();
    launcher->List1.setListIndex(0);
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    // One row's height below the last entry. The two assertions that follow make sure that the
    // point is still inside the list and on no entry.
    const QPoint below(last.center().x(), last.bottom() + last.height());
    ASSERT_LT(below.y(), list->viewport()->height());
    ASSERT_EQ(list->itemAt(below), nullptr);
    doubleClick(list, below);
    EXPECT_EQ(launcher->Tag, "");
    EXPECT_EQ(game(), nullptr);
    EXPECT_TRUE(widget()->isVisible());
}

// A gamepad works the launcher as the keyboard does: up and down move the
// list's selection, the south button is "Play Level".
TEST_F(LauncherTest, APadMovesTheSelectionAndItsSouthButtonStartsTheLevel) {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged());
    open();
    ASSERT_TRUE(activate(widget()));
    // Each change of the pad, until the launcher has taken it.
    const auto taken = [&] { EXPECT_TRUE(waitUntil([&] { return pad.changeTaken(); }, "the pad's change is taken")); };
    const auto press = [&](SDL_GameControllerButton button) {
        pad.button(button, true);
        taken();
        pad.button(button, false);
        taken();
    };
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game(), nullptr);  // nothing chosen yet
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(launcher->List1.ListIndex(), 0);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(launcher->List1.ListIndex(), 2);
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(launcher->List1.ListIndex(), 1);
    // The left stick is the D-pad too.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    taken();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    taken();
    EXPECT_EQ(launcher->List1.ListIndex(), 2);
    EXPECT_EQ(game(), nullptr);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(launcher->Tag, path(launcher->List1.List(2)));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->levelAtLoad, launcher->Tag);
    EXPECT_FALSE(widget()->isVisible());
}

TEST_F(LauncherTest, HasItsCaptionSizeAndTexts) {
    open();
    EXPECT_EQ(widget()->windowTitle(), "Zeffik3D");
    EXPECT_EQ(widget()->size(), QSize(252, 344));
    EXPECT_EQ(launcher->Label1.Caption(),
              "Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the "
              "WIN block, and avoid the red radioactive blocks.");
    EXPECT_EQ(launcher->Label2.Caption(),
              "The mouse will move the camera, holding down the left button will move the camera in and sidways "
              "while the right button will rotate the camera.");
    EXPECT_EQ(widgetOf<QPushButton>(launcher->Command1)->text(), "Play Level");
    EXPECT_TRUE(widgetOf<QPushButton>(launcher->Command1)->isDefault());
    EXPECT_EQ(widgetOf<QListWidget>(launcher->List1)->selectionMode(), QAbstractItemView::SingleSelection);
}

// The controls keep their places, so the frame is fixed: it cannot be
// resized or maximised, only minimised.
TEST_F(LauncherTest, KeepsItsSize) {
    open();
    EXPECT_EQ(widget()->minimumSize(), QSize(252, 344));
    EXPECT_EQ(widget()->maximumSize(), QSize(252, 344));
    EXPECT_TRUE(widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    widget()->resize(500, 600);
    widget()->showMaximized();
    settle();
    EXPECT_EQ(widget()->size(), QSize(252, 344));
    EXPECT_EQ(widget()->windowHandle()->minimumSize(), QSize(252, 344));
    EXPECT_EQ(widget()->windowHandle()->maximumSize(), QSize(252, 344));
}

TEST_F(LauncherTest, TheLabelsWrapTheirTextWithinTheirBounds) {
    open();
    for (Label* label : {&launcher->Label1, &launcher->Label2}) {
        QLabel* l = widgetOf<QLabel>(*label);
        EXPECT_TRUE(l->wordWrap());
        // Measures the wrapped text at the label's real width, with a height too large to limit
        // it. If the result is taller than the label, the last lines would be cut off.
        const QRect needed = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.height(), l->height()) << l->text().toStdString();
        EXPECT_GT(needed.height(), l->fontMetrics().height() * 3) << "wraps over several lines";
    }
}

// One control by name and its expected geometry, relative to its parent widget.
struct Placement {
    const char* control;
    QRect pixels;
};

// GoogleTest finds this function by its name and prints the control's name for a failing case
// instead of the bytes of the struct.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.control; }

class ControlPlacement : public LauncherTest, public ::testing::WithParamInterface<Placement> {};

// Twips divided by 15.
TEST_P(ControlPlacement, IsAtItsPlaceInPixels) {
    open();
    // The lookup by at() throws for a name that is not in the map, so a misspelt control fails its
    // test.
    const std::map<std::string, QWidget*> controls{{"Label1", widgetOf(launcher->Label1)},
                                                   {"Label2", widgetOf(launcher->Label2)},
                                                   {"List1", widgetOf(launcher->List1)},
                                                   {"Command1", widgetOf(launcher->Command1)},
                                                   {"Image1", widgetOf(launcher->Image1)}};
    EXPECT_EQ(controls.at(GetParam().control)->geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlPlacement,
                         ::testing::Values(Placement{"Label1", QRect(4, 186, 138, 92)},
                                           Placement{"Label2", QRect(4, 273, 140, 70)},
                                           Placement{"List1", QRect(153, 189, 98, 121)},
                                           Placement{"Command1", QRect(154, 315, 97, 18)},
                                           // The picture's own size and a one-pixel border.
                                           Placement{"Image1", QRect(3, 4, 249, 180)}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(LauncherTest, TheImageBoxTakesThePicturesSize) {
    ProgramFolder small;
    small.writePicture("title.jpg", 100, 50);
    open(small);
    EXPECT_EQ(widgetOf(launcher->Image1)->geometry(), QRect(3, 4, 102, 52));
    EXPECT_EQ(widgetOf<QLabel>(launcher->Image1)->pixmap().size(), QSize(100, 50));
}

TEST_F(LauncherTest, Screenshot) {
    open();
    launcher->List1.setListIndex(1);
    const QImage shot = widget()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(252, 344) * widget()->devicePixelRatioF());
    const fs::path out = fs::path(::testing::TempDir()) / "launcher.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
    // The picture's two colours are where the image box is.
    EXPECT_LT(qAbs(QColor(shot.pixel(100, 40)).blue() - 120), 30);
    // This sample is in the lower half of the picture and the one before it in the upper half. The
    // tolerance of 30 allows for JPEG, which does not keep colours exactly.
    EXPECT_LT(qAbs(QColor(shot.pixel(100, 160)).red() - 230), 30);
}

// Shows a launcher over folder whose load fails: its error is shown in a box
// and the program is asked to end with status 1. What the box said.
std::string saidByAFailingLoad(ProgramFolder& folder) {
    const ProgramEnd end;
    std::string said;
    answerNextMessageBox([&said](QMessageBox& box) { said = box.text().toStdString(); });
    runHandler(screenToolkit(), [&] { Form1(screenToolkit(), folder.files).Show(); });
    EXPECT_EQ(end.status(), 1);
    return said;
}

bool matches(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

TEST(LauncherEnd, AMissingTitlePictureEndsTheProgramWithItsError) {
    ProgramFolder folder;
    folder.write("level1.txt");
    const std::string said = saidByAFailingLoad(folder);
    EXPECT_TRUE(matches(said, "File not found: .*/title\\.jpg")) << said;
}

// A data folder that fails says so in the player's language, in its box and
// on standard error alike; in English as it always did.
struct LoadErrorCase {
    const char* language;
    const char* said;  // what the box and standard error say, as a pattern
};

void PrintTo(const LoadErrorCase& c, std::ostream* os) { *os << c.language; }

class LoadErrorInTheLanguage : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(LoadErrorInTheLanguage, IsShownInTheBoxAndOnStandardError) {
    const LoadErrorCase c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
    const auto translator = useThePlayersLanguage(ZEFFIK3D_DIR "/translations");
    ProgramFolder folder;
    folder.write("level1.txt");
    ::testing::internal::CaptureStderr();
    const std::string said = saidByAFailingLoad(folder);
    const std::string written = ::testing::internal::GetCapturedStderr();
    if (translator) QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(QLocale::system());
    EXPECT_TRUE(matches(said, c.said)) << said;
    EXPECT_TRUE(std::regex_search(written, std::regex(std::string("(^|\n)Zeffik3D: ") + c.said + "\n"))) << written;
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadErrorInTheLanguage,
                         ::testing::Values(LoadErrorCase{"en", "File not found: [^\n]*/title\\.jpg"},
                                           LoadErrorCase{"de", "Datei nicht gefunden: [^\n]*/title\\.jpg"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(LauncherEnd, APictureThatDoesNotLoadEndsTheProgram) {
    ProgramFolder folder;
    folder.write("title.jpg", "not a picture");
    const std::string said = saidByAFailingLoad(folder);
    EXPECT_TRUE(matches(said, ".*title\\.jpg.*")) << said;
}

// In each of the game's languages the launcher's words are the translators':
// no English text is left on it, and each still fits its control.
class TranslatedLauncher : public LauncherTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromStdString(GetParam())));
        translator_ = useThePlayersLanguage(ZEFFIK3D_DIR "/translations");
    }
    void TearDown() override {
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
        QLocale::setDefault(QLocale::system());
    }

private:
    std::unique_ptr<QTranslator> translator_;
};

TEST_P(TranslatedLauncher, ShowsNoEnglishTextAndEachFitsItsControl) {
    ASSERT_TRUE(QCoreApplication::translate("launcher", "Play Level") != QStringLiteral("Play Level"))
        << "no translation loaded for " << GetParam();
    open();
    const QStringList english = {
        QStringLiteral(
            "Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on "
            "the WIN block, and avoid the red radioactive blocks."),
        QStringLiteral("The mouse will move the camera, holding down the left button will move the camera in and "
                       "sidways while the right button will rotate the camera."),
        QStringLiteral("Play Level")};
    QList<QLabel*> labels = widget()->findChildren<QLabel*>();
    // The title picture is a label too.
    labels.removeIf([](const QLabel* label) { return !label->pixmap().isNull(); });
    const auto buttons = widget()->findChildren<QPushButton*>();
    ASSERT_EQ(labels.size(), 2);
    for (const QLabel* label : labels) ASSERT_FALSE(label->text().isEmpty());
    ASSERT_EQ(buttons.size(), 1);
    for (const QLabel* label : labels) {
        EXPECT_FALSE(english.contains(label->text())) << label->text().toStdString();
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
    }
    const QPushButton* button = buttons.front();
    EXPECT_FALSE(english.contains(button->text())) << button->text().toStdString();
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
        << button->text().toStdString();
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "OK"), QString()) << "the message box's button";
    QDir().mkpath(QStringLiteral("screenshots"));
    widget()->grab().save(QStringLiteral("screenshots/launcher-%1.png").arg(QString::fromStdString(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLauncher, ::testing::ValuesIn(gameLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zk::test
