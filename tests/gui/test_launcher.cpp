// The launcher on screen, over a program folder of real files: the level list,
// the controls, the focus, and starting a level by "Play Level" or Enter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "gui_fixture.h"
#include "kept_in_memory.h"
#include "launcher/Form1.h"
#include "platform/qt/controls.h"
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

// Replaces the one step of Form1 that makes the game window, so that starting a level opens a
// GameProbe and the rest of the launcher runs as it is.
class Launcher : public Form1 {
protected:
    std::unique_ptr<Window> newGameWindow() override { return std::make_unique<GameProbe>(*this); }
};

// Gives each test a fresh program folder and a launcher that is not made until open(). A test that
// needs other files makes its own ProgramFolder first; the launcher then reads that one, so it has
// to exist before open() and stay alive as long as its files are used.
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

    // Makes the launcher and waits until it is on screen. The assertion leaves only this helper
    // when it fails; the calling test goes on with its next line.
    void open() {
        launcher = std::make_unique<Launcher>();
        launcher->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }
    // The cast is unchecked: it relies on the launcher running on the Qt toolkit, where the native
    // window is a QtNativeWindow.
    QWidget* widget() const { return static_cast<QtNativeWindow*>(launcher->native())->clientArea(); }
    // Null until a level has been started, which is how the tests tell that nothing happened. The
    // unchecked cast holds because Launcher makes no other kind of game window.
    GameProbe* game() const { return static_cast<GameProbe*>(launcher->game()); }
    // Reads the names back through the list control itself, in the order shown.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (int i = 0; i < launcher->List1.ListCount(); ++i) names.push_back(launcher->List1.List(i));
        return names;
    }
    // The full path of a file in the fixture's own folder, the form in which Tag holds the level.
    // Tests with a second folder build theirs from that folder's path.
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
    open();
    // Digits are compared as characters, so "10.txt" precedes "9.txt". "A.TXT" and "a.txt" are
    // equal in upper case, and the byte 0x41 before 0x61 decides between them.
    EXPECT_EQ(entries(), (std::vector<std::string>{"10.txt", "9.txt", "A.TXT", "a.txt", "B.txt", "b.txt", "z.txt",
                                                   "_c.txt", "\xc3\x89mile.txt", "\xc3\xa9mile.txt"}));
}

// A name wider than the list is cut at the list's edge, as far as it goes:
// no scroll bar below it and no "..." at its end.
TEST_F(LauncherTest, ANameWiderThanTheListIsCutAtItsEdge) {
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    other.write("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH.txt");
    open();
    QListWidget* list = widgetOf<QListWidget>(launcher->List1);
    runEventLoop(50);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // A horizontal scroll bar would take its height from the viewport, so the viewport must fill
    // the list but for the frame at top and bottom.
    EXPECT_EQ(list->viewport()->height(), list->height() - 2 * list->frameWidth());
    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const fs::path out = fs::path(::testing::TempDir()) / "launcher_long_name.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(out.string())));
    // The last pixels of the row before the list's edge hold the upright
    // strokes of the letters, which the dots of "..." would not: dark pixels
    // in the upper half of the row.
    const QRect row = list->visualItemRect(list->item(0));
    const int edge = list->viewport()->width();
    // Makes sure that the name really runs past the edge; otherwise the pixel check below would
    // prove nothing.
    ASSERT_GT(row.right(), edge);
    // Widget rectangles are in logical pixels and the grabbed image is in device pixels, so the
    // strip is scaled. With an edge at 90 and a ratio of 2 it starts at (90 - 6) * 2 = 168 and is
    // 12 pixels wide.
    const double ratio = shot.devicePixelRatioF();
    const QRect end(int((edge - 6) * ratio), int(row.top() * ratio), int(6 * ratio), int(row.height() * ratio / 2));
    int dark = 0;
    // The bounds are inclusive because QRect's bottom() and right() name the last pixel inside the
    // rectangle. Each pixel darker than mid-grey adds one.
    for (int y = end.top(); y <= end.bottom(); ++y)
        for (int x = end.left(); x <= end.right(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0);
}

TEST_F(LauncherTest, ListsNothingWithoutLevelFiles) {
    ProgramFolder empty;
    empty.writePicture("title.jpg", 40, 30);
    open();
    EXPECT_EQ(launcher->List1.ListCount(), 0);
    // With no entries there is no selection either, and Enter must start nothing.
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
    // The byte 0xE9 opens a three-byte sequence in UTF-8, but a dot follows, so the name is not
    // valid UTF-8. A round trip through a Unicode string that replaced the byte would name a file
    // that does not exist.
    const std::string name = "caf\xe9.txt";
    other.write(name);
    open();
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
    for (const char* name : {"mine.txt", "a.txt", "LEVEL1.txt", "notes.md"})
        std::ofstream(own / name) << "1,1,1,0\n";
    // The setting outlives the launcher, so it is cleared again as soon as the list has been
    // filled; the entries checked afterwards are those read while it was set.
    setPlayerLevelFolder(own.string());
    open();
    setPlayerLevelFolder({});
    // A repeated name is recognised by its exact bytes: the player's "a.txt" is dropped, while
    // "LEVEL1.txt" stays beside the shipped "level1.txt".
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.txt", "b.Txt", "level1.txt", "Level2.TXT", "linked.txt",
                                                   "zz.txt", "LEVEL1.txt", "mine.txt"}));
    launcher->List1.setListIndex(1);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(launcher->Tag, path("b.Txt"));
    fs::remove_all(own);

    Launcher again;
    setPlayerLevelFolder((runFolder() / "no-such-folder").string());
    again.Show();
    setPlayerLevelFolder({});
    // A missing folder adds nothing and raises no error, which leaves the six shipped levels.
    EXPECT_EQ(again.List1.ListCount(), 6);
}

// The level last played is selected when the launcher opens again; nothing
// is when none was played, or when that level is gone.
TEST_F(LauncherTest, SelectsTheLevelLastPlayed) {
    // Has to exist before the first launcher opens, and is shared by the three launchers of this
    // test: what the first one stores, the later ones read.
    KeptInMemory kept;
    open();
    EXPECT_EQ(launcher->List1.ListIndex(), -1);
    launcher->List1.setListIndex(3);
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Return);
    EXPECT_EQ(kept.values["launcher/level"], path("Level2.TXT"));

    Launcher again;
    again.Show();
    EXPECT_EQ(again.List1.ListIndex(), 3);
    // The control's index and Qt's current row must agree, or the arrow keys would go on from
    // another entry than the selected one.
    EXPECT_EQ(widgetOf<QListWidget>(again.List1)->currentRow(), 3);

    // The stored path is still there but matches no entry now, so the third launcher selects
    // nothing.
    fs::remove(folder.path() / "Level2.TXT");
    Launcher gone;
    gone.Show();
    EXPECT_EQ(gone.List1.ListIndex(), -1);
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
    // Qt has two codes: Key_Enter is the key on the keypad and Key_Return the one on the main
    // keyboard. The launcher has to take both.
    QTest::keyClick(widgetOf<QListWidget>(launcher->List1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(launcher->Tag, path(launcher->List1.List(0)));

    // Starting a level hides the launcher, so the button is tried on a second one, which reads the
    // newer folder.
    ProgramFolder other;
    other.writePicture("title.jpg", 40, 30);
    other.write("one.txt");
    Launcher second;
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
    // The click goes to the native window and not to the list widget, so Qt finds the widget under
    // the pointer itself. The window handle exists once the window has been shown.
    QWindow* window = list->window()->windowHandle();
    // The point is given in the viewport's coordinates, as item rectangles are, and passes through
    // screen coordinates to become the window's.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(list->viewport()->mapToGlobal(at)));
    runEventLoop(100);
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
    // Runs the event loop after the press and again after the release, so that the launcher can
    // see both states and one call counts as one press.
    const auto press = [&](SDL_GameControllerButton button) {
        pad.button(button, true);
        runEventLoop(60);
        pad.button(button, false);
        runEventLoop(60);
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
    runEventLoop(60);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    runEventLoop(60);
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
    // Asks for a larger size in two ways, from the program and by maximising; the limits must hold
    // against both.
    widget()->resize(500, 600);
    widget()->showMaximized();
    runEventLoop(100);
    EXPECT_EQ(widget()->size(), QSize(252, 344));
    // The native window carries the limits too, since the window system takes them from there.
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
    open();
    // The 100 x 50 picture plus a one-pixel border on each side gives 102 x 52; the corner stays
    // where it is.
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

TEST(LauncherDeathTest, AMissingTitlePictureEndsTheProgramWithItsError) {
    // The block runs in a child process, and the pattern is matched against its standard error;
    // that is why the message box's text is printed there. If the handler returned, the exit with
    // status 3 would fail the test, which wants status 1.
    EXPECT_EXIT(
        {
            ProgramFolder folder;
            folder.write("level1.txt");
            answerNextMessageBox([](QMessageBox& box) { std::fprintf(stderr, "box: %s\n", qPrintable(box.text())); });
            runHandler([] { Form1().Show(); });
            std::exit(3);
        },
        ::testing::ExitedWithCode(1), "box: File not found: .*/title.jpg");
}

TEST(LauncherDeathTest, APictureThatDoesNotLoadEndsTheProgram) {
    // Here the file exists but holds plain text, so the error comes from decoding it. The pattern
    // asks only that the message name the picture.
    EXPECT_EXIT(
        {
            ProgramFolder folder;
            folder.write("title.jpg", "not a picture");
            answerNextMessageBox([](QMessageBox& box) { std::fprintf(stderr, "box: %s\n", qPrintable(box.text())); });
            runHandler([] { Form1().Show(); });
            std::exit(3);
        },
        ::testing::ExitedWithCode(1), "box: .*title.jpg");
}

}  // namespace
}  // namespace zk::test
