// Playing the real game as a player meets it: the launcher starts the chosen
// level in the game window, keys and the mouse on the window walk, jump and
// move the camera, landing on the win or the radioactive block shows its
// message and play goes on, and the first frame shows every block type.
//
// Each game played through the launcher ends with Escape, and its loop goes
// back to the test; see play_session.h. The first frames of the game folder's levels need no player:
// those tests step the game's loop themselves. The last test runs the game's
// own program and plays it through the X server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <glm/geometric.hpp>

#include "../qimage_of.h"
#include "platform/gl/picture_fit.h"
#include "platform/qt/screen_fit.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/overlay.h"
#include "platform/window/toolkit.h"
#include "play_session.h"
#include "world/pass/main_loop.h"
#include "x11_only.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// Runs script on the chosen level, picked in the launcher with the keyboard.
void playLevel(const std::vector<LevelFile>& levels, const std::string& chosen,
               const std::function<void(PlaySession&)>& script) {
    PlaySession session(levels);
    script(session);
    session.play(chosen);
}

void playLevel(const std::string& text, const std::function<void(PlaySession&)>& script) {
    playLevel({{"level.txt", text}}, "level.txt", script);
}

glm::vec3 vec(const D3DVECTOR& v) { return {v.x, v.y, v.z}; }

bool isDrawn(QColor c) { return c.red() > 8 || c.green() > 8 || c.blue() > 8; }

// Zeffik's figure above the world's origin, while the camera keeps its start
// pose: the origin shows at client pixel (400, 300).
const QRect kZeffikAtStart(390, 250, 20, 45);

// A stone block far to the left, out of every path the tests take.
const std::string kOneBlockAside = "Aside\n3,-4,0,0\n";

// Later steps keep what earlier ones saw here; the script outlives the
// function that writes it.
template <typename T>
std::shared_ptr<T> kept(T value = {}) {
    return std::make_shared<T>(value);
}

// ---------------------------------------------------------------------------
// The launcher

void handOver(PlaySession& s) {
    s.waitForFirstFrames();
    auto tick = kept<int32_t>();
    s.then("check the hand-over", [&s, tick] {
        EXPECT_EQ(s.launcher().Tag, s.folder().string() + "/b-second.txt");
        EXPECT_FALSE(s.launcher().visible());
        EXPECT_FALSE(static_cast<QtNativeWindow*>(s.launcher().native())->clientArea()->isVisible());
        EXPECT_TRUE(s.game().visible());
        EXPECT_TRUE(s.gameWindow().clientArea()->isVisible());
        EXPECT_EQ(s.gameWindow().clientArea()->windowTitle(), "Zeffik3D");
        // The chosen level is the one loaded.
        ASSERT_EQ(s.game().blockcount, 3);
        EXPECT_EQ(s.game().blocktype[1], 2);
        EXPECT_EQ(s.game().blockx[2], -600.0);
        EXPECT_EQ(s.game().blocky[2], 240.0);
        // Zeffik's model hangs under the player frame, at the world's origin.
        ASSERT_TRUE(s.game().player);
        EXPECT_EQ(s.game().player->GetParent(), s.game().world);
        EXPECT_FALSE(s.game().player->children().empty());
        EXPECT_EQ(vec(s.playerPosition()), glm::vec3(0));
        *tick = s.game().lasttick;
    });
    s.waitUntil("more updates run", [&s, tick] { return s.game().lasttick != *tick; });
    s.then("check what the window shows", [&s] {
        const QImage shown = s.shown();
        ASSERT_EQ(shown.size(), QSize(643, 586));
        // The device's image, presented from the client area's top-left
        // corner and cut off there.
        EXPECT_EQ(shown, s.drawn().copy(0, 0, 643, 586));
        EXPECT_GT(shareOf(shown, kZeffikAtStart, isDrawn), 0.4);
    });
}

TEST(Play, TheLauncherStartsTheChosenLevelInTheGameWindow) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const std::vector<LevelFile> levels{{"a-first.txt", "First\n1,-3,0,0\n"},
                                        {"b-second.txt", "Second\n3,-3,0,0\n2,2,3,0\n4,-2,4,1\n"},
                                        {"c-third.txt", "Third\n0,2,0,0\n0,3,0,0\n"}};
    playLevel(levels, "b-second.txt", handOver);
}

// ---------------------------------------------------------------------------
// Keys and the mouse on the game window

void walkWhileUpIsHeld(PlaySession& s) {
    s.waitForFirstFrames();
    // Without the floor, nothing but Zeffik is drawn near him.
    s.switchOff(Qt::Key_F3);
    s.then("hold Up", [&s] { s.press(Qt::Key_Up); });
    s.waitUntil("Zeffik has walked 300 units", [&s] { return s.playerPosition().z > 300; });
    auto stoppedAt = kept<float>();
    auto tick = kept<int32_t>();
    s.then("release Up", [&s, stoppedAt, tick] {
        s.release(Qt::Key_Up);
        const D3DVECTOR p = s.playerPosition();
        // Straight ahead along +z, on the ground, with the walking frames.
        EXPECT_NEAR(p.x, 0.0f, 0.01f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(s.game().playerstate, walking);
        EXPECT_GE(s.game().animframe, 1);
        EXPECT_LE(s.game().animframe, 20);
        // Zeffik's model shows that frame.
        EXPECT_EQ(s.game().animset->time(), s.game().animframe);
        *stoppedAt = p.z;
        *tick = s.game().lasttick;
    });
    s.waitUntil("later updates", [&s, tick] { return s.game().lasttick > *tick + 50; });
    s.then("Zeffik stands where Up was released", [&s, stoppedAt] {
        EXPECT_EQ(s.playerPosition().z, *stoppedAt);
        // Farther away, so higher up in the picture than at the start: his
        // figure stands on his new place, and nothing is below it.
        const QImage shown = s.shown();
        const QPointF feet = s.onScreen(vec(s.playerPosition()));
        EXPECT_LT(feet.y(), 290);
        EXPECT_GT(shareOf(shown, QRect(390, int(feet.y()) - 40, 20, 38), isDrawn), 0.3);
        EXPECT_EQ(shareOf(shown, QRect(380, int(feet.y()) + 3, 40, 310 - int(feet.y())), isDrawn), 0.0);
    });
}

TEST(Play, HoldingUpWalksZeffikForwardUntilItIsReleased) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    playLevel(kOneBlockAside, walkWhileUpIsHeld);
}

void jumpOnSpace(PlaySession& s) {
    s.waitForFirstFrames();
    s.then("hold Space", [&s] { s.press(Qt::Key_Space); });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    auto highest = kept<float>();
    s.waitUntil("Zeffik is back on the ground, walking", [&s, highest] {
        *highest = std::max(*highest, s.playerPosition().y);
        return s.game().playerstate == walking;
    });
    s.then("check the jump", [&s, highest] {
        // A jump rises a little less than 400 units.
        EXPECT_GT(*highest, 300.0f);
        EXPECT_LT(*highest, 400.0f);
        const D3DVECTOR p = s.playerPosition();
        EXPECT_EQ(p.y, 0.0f);
        // About 800 ms in the air, 1 unit a millisecond forward.
        EXPECT_GT(p.z, 600.0f);
        EXPECT_NEAR(p.x, 0.0f, 0.01f);
    });
}

TEST(Play, SpaceMakesZeffikJumpForwardAndComeBackToTheGround) { playLevel(kOneBlockAside, jumpOnSpace); }

// 40 pixels to the right are 30 points: 150 units to the camera's right; 20
// pixels down are 15 points: 150 units forward along its line of sight.
void slideTheCamera(PlaySession& s) {
    s.waitForFirstFrames();
    // Without the floor, nothing but Zeffik is drawn near him.
    s.switchOff(Qt::Key_F3);
    s.then("drag with the left button", [&s] {
        QWindow* w = s.surface();
        const glm::vec3 start = vec(s.cameraPosition());
        D3DVECTOR direction, up;
        s.game().camera->GetOrientation(s.game().world.get(), direction, up);
        const glm::vec3 sight = vec(direction);
        const glm::vec3 right = glm::cross(vec(up), sight);

        QTest::mouseMove(w, QPoint(200, 200));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QTest::mouseMove(w, QPoint(240, 200));
        const glm::vec3 slid = vec(s.cameraPosition()) - start;
        EXPECT_NEAR(glm::dot(slid, right), 150.0f, 0.05f);
        EXPECT_NEAR(glm::length(slid - glm::dot(slid, right) * right), 0.0f, 0.05f);

        QTest::mouseMove(w, QPoint(240, 220));
        const glm::vec3 moved = vec(s.cameraPosition()) - start - slid;
        EXPECT_NEAR(glm::dot(moved, sight), 150.0f, 0.05f);
        EXPECT_NEAR(glm::length(moved - glm::dot(moved, sight) * sight), 0.0f, 0.05f);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(240, 220));

        // Without a button the camera stays.
        const glm::vec3 released = vec(s.cameraPosition());
        QTest::mouseMove(w, QPoint(300, 260));
        EXPECT_EQ(vec(s.cameraPosition()), released);
    });
    auto tick = kept<int32_t>();
    s.then("note the clock", [&s, tick] { *tick = s.game().lasttick; });
    s.waitUntil("a frame after the drag", [&s, tick] { return s.game().lasttick != *tick; });
    s.then("Zeffik shows left of the middle now", [&s] {
        const QImage after = s.shown();
        saveShot(after, "play_after_left_drag");
        // The camera moved right and nearer: the origin shows left of the
        // middle, and Zeffik above it.
        const QPointF origin = s.onScreen({0, 0, 0});
        EXPECT_LT(origin.x(), 380);
        EXPECT_GT(shareOf(after, QRect(int(origin.x()) - 10, int(origin.y()) - 50, 20, 45), isDrawn), 0.4);
        EXPECT_LT(shareOf(after, kZeffikAtStart, isDrawn), 0.05);
    });
}

TEST(Play, ALeftDragSlidesTheCameraInItsOwnAxes) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    playLevel(kOneBlockAside, slideTheCamera);
}

void escapeWhileWalking(PlaySession& s) {
    s.waitForFirstFrames();
    s.then("hold Up", [&s] { s.press(Qt::Key_Up); });
    s.waitUntil("Zeffik walks", [&s] { return s.playerPosition().z > 50; });
    s.then("press Escape", [&s] { s.pressEscape(); });
}

TEST(Play, EscapeWhileWalkingEndsTheGameWithStatusZero) { playLevel(kOneBlockAside, escapeWhileWalking); }

// ---------------------------------------------------------------------------
// Landing on the win block and on a radioactive block

struct Outcome {
    const char* name;
    int blocktype;
    const char* message;
};

void PrintTo(const Outcome& o, std::ostream* out) { *out << o.name; }

// The block stands right in front of the start, at grid z 1: its footprint
// runs from z 20 to 580, its band up to 299 and its top is at 300. A jump
// from the start is held at its side while rising through the band, moves on
// over it above 299 and lands on its top on the way down.
void landOnTheBlockInFront(PlaySession& s, const Outcome& outcome) {
    s.waitForFirstFrames();
    s.then("hold Space", [&s] { s.press(Qt::Key_Space); });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    auto cameOver = kept<bool>(false);
    s.waitUntil("the message box", [&s, cameOver] {
        const D3DVECTOR p = s.playerPosition();
        if (s.game().playerstate == airborne && s.game().vspeed < 0 && p.y < 299) {
            EXPECT_LT(p.z, 20.0f) << "inside the block's band at height " << p.y;
        }
        *cameOver = *cameOver || p.z >= 20;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isVisible();
    });
    s.then("read the box and press OK", [&s, outcome, cameOver] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->text().toStdString(), outcome.message);
        EXPECT_EQ(box->windowTitle(), "Zeffik3D");
        EXPECT_EQ(box->buttons().size(), 1);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        // Zeffik stands on the block's top, landing.
        const D3DVECTOR p = s.playerPosition();
        EXPECT_TRUE(*cameOver);
        EXPECT_EQ(p.y, 300.0f);
        EXPECT_GE(p.z, 20.0f);
        EXPECT_LE(p.z, 580.0f);
        EXPECT_EQ(s.game().playerstate, landing);
        QCoreApplication::processEvents();
        saveShot(PlaySession::screen(), std::string("play_message_") + outcome.name);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    s.waitUntil("Zeffik walks again, on the block",
                [&s] { return QApplication::activeModalWidget() == nullptr && s.game().playerstate == walking; });
    s.then("walk on", [&s] {
        EXPECT_EQ(s.playerPosition().y, 300.0f);
        s.press(Qt::Key_Up);
    });
    // Off the block's far side, down to the ground and on.
    s.waitUntil("Zeffik walks on the ground beyond the block", [&s] {
        const D3DVECTOR p = s.playerPosition();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return p.y == 0 && p.z > 650 && s.game().playerstate == walking;
    });
    s.then("release Up", [&s] {
        s.release(Qt::Key_Up);
        EXPECT_EQ(s.shown(), s.drawn().copy(0, 0, 643, 586));
    });
}

class Landing : public ::testing::TestWithParam<Outcome> {};

TEST_P(Landing, LandingOnTheBlockShowsItsMessageAndPlayGoesOn) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const Outcome outcome = GetParam();
    const std::string level = "Outcome\n" + std::to_string(outcome.blocktype) + ",0,1,0\n";
    const auto script = [outcome](PlaySession& s) { landOnTheBlockInFront(s, outcome); };
    playLevel(level, script);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Landing,
                         ::testing::Values(Outcome{"win", 4, "You landed on the win Block!\nYou Win"},
                                           Outcome{"radioactive", 2, "Radioactive Block\nYou Lose"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Right is held while Zeffik lands on a radioactive block and released while
// the message box has the keyboard: the game window had the key released when
// the box took the keyboard, so after OK Zeffik does not turn, and the game
// window has the keyboard again.
void releaseRightWhileTheBoxIsOpen(PlaySession& s) {
    s.waitForFirstFrames();
    s.then("hold Space", [&s] { s.press(Qt::Key_Space); });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space, hold Right", [&s] {
        s.release(Qt::Key_Space);
        s.press(Qt::Key_Right);
    });
    s.waitUntil("the message box", [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isVisible() && QGuiApplication::focusWindow() == box->windowHandle();
    });
    s.then("release Right in the box and press OK", [&s] {
        EXPECT_EQ(s.game().keystate[vbKeyRight], kFalse);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::keyRelease(box, Qt::Key_Right);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    auto facing = kept<glm::vec3>();
    auto tick = kept<int32_t>();
    s.waitUntil("Zeffik walks again, on the block", [&s, facing, tick] {
        if (QApplication::activeModalWidget() != nullptr || s.game().playerstate != walking) return false;
        D3DVECTOR direction, up;
        s.game().player->GetOrientation(s.game().world.get(), direction, up);
        *facing = vec(direction);
        *tick = s.game().lasttick;
        return true;
    });
    s.waitUntil("later updates", [&s, tick] { return s.game().lasttick > *tick + 300; });
    s.then("Zeffik still faces the same way, and the game window has the keyboard", [&s, facing] {
        EXPECT_EQ(s.game().keystate[vbKeyRight], kFalse);
        D3DVECTOR direction, up;
        s.game().player->GetOrientation(s.game().world.get(), direction, up);
        EXPECT_NEAR(glm::distance(vec(direction), *facing), 0.0f, 1e-6f);
        QWindow* focus = QGuiApplication::focusWindow();
        EXPECT_TRUE(focus == s.surface() || focus == s.gameWindow().clientArea()->windowHandle());
    });
}

TEST(Play, AKeyReleasedWhileTheOutcomeMessageIsOpenDoesNotStayHeld) {
    ZK_SKIP_UNLESS_X11(kNoSeat);
    playLevel("Outcome\n2,0,1,0\n", releaseRightWhileTheBoxIsOpen);
}

// ---------------------------------------------------------------------------
// The first frame

// The game window with its load handler, on the Qt toolkit as the game has
// it, whose main loop the test steps itself: its resize handler only says
// that the window is on screen.
class SteppedGame : public frmZeffik {
public:
    using frmZeffik::frmZeffik;
    void Form_Resize() override { onscreen = true; }
    QWindow* surface() const { return static_cast<QtNativeWindow*>(native())->surface(); }
    QImage shown() const {
        return surface()->screen()->grabWindow(surface()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage drawn() const { return qimageOf(device->image()).convertToFormat(QImage::Format_RGB32); }
    bool onscreen = false;
};

// A game whose window is a SteppedGame.
std::unique_ptr<frmZeffik> steppedGame(const Window& launcher, GameContext& context) {
    return std::make_unique<SteppedGame>(launcher, context.files, &context);
}

std::string gameFolderLevel(const std::string& name) {
    std::ifstream file(fs::path(ZEFFIK3D_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Shows game, whose level the launcher's Tag names, and draws its first
// frames with the clock standing at 5000 ms and the game's own picture: the
// shadow, the floor, the landing rings and the words over it off.
void drawFirstFrames(SteppedGame& game) {
    game.clock.setSource([] { return uint32_t(5000); });
    runHandler(game.toolkit(), [&] { game.Show(); });
    ASSERT_TRUE(waitUntil([&] { return game.onscreen; }, "the game window comes up"));
    // At twice the pixels the window does not fit the screen and starts
    // smaller, its picture fitted into it; the first frames here are of the
    // window at its own size.
    static_cast<QtNativeWindow*>(game.native())->clientArea()->setFixedSize(643, 586);
    ASSERT_TRUE(waitUntil([&] { return game.surface()->size() == QSize(643, 586); }, "the window is at its own size"));
    SceneOverlay& overlay = game.scene->overlay();
    overlay.shadow = false;
    overlay.floor = false;
    overlay.text = {};
    overlay.marker = false;
    MainLoop loop(*game.context());
    loop.makerendertarget();
    for (int pass = 0; pass < 2; ++pass) loop.runpass();
}

class FirstFrameTest : public ::testing::Test {};

// One block of each type in view, none in front of Zeffik or of another.
// The two farther back stand a block lower, so that their tops show.
const std::string kEveryBlockType = "Every type\n0,-3,0,0\n1,-1.5,0,0\n2,1.5,0,0\n3,-0.9,4,-1\n4,0.9,4,-1\n";

// The screen rectangle that holds the projected points, shrunk by a share of
// its size on each side.
QRect screenArea(const frmZeffik& game, const std::vector<glm::vec3>& corners, double shrink) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const glm::vec3& c : corners) {
        const QPointF p = onScreen(game, c);
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    const QRectF area(QPointF(left, top), QPointF(right, bottom));
    const double dx = area.width() * shrink, dy = area.height() * shrink;
    return area.adjusted(dx, dy, -dx, -dy).toRect();
}

// A block's box runs 150 units each way across, from its stored height + 60
// up to + 360.
QRect frontFace(const frmZeffik& game, int block) {
    const auto x = float(game.blockx[block]), y = float(game.blocky[block]), z = float(game.blockz[block]) - 150;
    return screenArea(game, {{x - 150, y + 60, z}, {x + 150, y + 360, z}}, 0.15);
}

QRect topFace(const frmZeffik& game, int block) {
    const auto x = float(game.blockx[block]), y = float(game.blocky[block]) + 360, z = float(game.blockz[block]);
    return screenArea(
        game, {{x - 150, y, z - 150}, {x + 150, y, z - 150}, {x - 150, y, z + 150}, {x + 150, y, z + 150}}, 0.3);
}

// How much the grey levels of rect spread.
double spread(const QImage& image, const QRect& rect) {
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double g = qGray(image.pixel(x, y));
            sum += g, squares += g * g, ++n;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

double brightness(QColor c) { return c.red() + c.green() + c.blue(); }

TEST_F(FirstFrameTest, TheFirstFrameShowsZeffikAndEveryBlockTypeTexturedAndLit) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    ProgramFolder folder;
    copyGameData(folder.path());
    folder.write("level.txt", kEveryBlockType);
    Window launcher{screenToolkit()};
    launcher.Tag = (folder.path() / "level.txt").string();
    GameContext context(launcher, folder.files, steppedGame);
    auto& game = static_cast<SteppedGame&>(context.game);
    ASSERT_NO_FATAL_FAILURE(drawFirstFrames(game));
    // The game's own picture: the blocks and Zeffik on black.
    const QImage shown = game.shown();
    const QImage drawn = game.drawn();
    saveShot(shown, "play_first_frame");
    saveShot(drawn, "play_first_frame_device");
    ASSERT_EQ(shown.size(), QSize(643, 586));
    ASSERT_EQ(drawn.size(), QSize(800, 600));
    // The device's image from the client area's top-left corner, its
    // right and bottom cut off.
    EXPECT_EQ(shown, drawn.copy(0, 0, 643, 586));
    // Zeffik in the middle of the device's image: the origin at (400, 300).
    const QPointF origin = onScreen(game, {0, 0, 0});
    EXPECT_NEAR(origin.x(), 400, 0.5);
    EXPECT_NEAR(origin.y(), 300, 0.5);
    EXPECT_GT(shareOf(shown, kZeffikAtStart, isDrawn), 0.4);
    // Black wherever nothing is: above the blocks and below the ground
    // line.
    EXPECT_EQ(shareOf(shown, QRect(0, 0, 643, 150), isDrawn), 0.0);
    EXPECT_EQ(shareOf(shown, QRect(0, 340, 643, 246), isDrawn), 0.0);

    ASSERT_EQ(game.blockcount, 5);
    for (int b = 0; b < 5; ++b) {
        const QRect front = frontFace(game, b), top = topFace(game, b);
        const QColor colour = meanColour(shown, front);
        SCOPED_TRACE("block type " + std::to_string(game.blocktype[b]) + ", front " + colour.name().toStdString() +
                     ", top " + meanColour(shown, top).name().toStdString() + ", spread " +
                     std::to_string(spread(shown, front)));
        ASSERT_TRUE(shown.rect().contains(front) && shown.rect().contains(top));
        EXPECT_GT(front.width(), 20);
        EXPECT_GT(top.height(), 1);
        // Lit by the sun from above: the top is brighter than the front.
        EXPECT_GT(brightness(meanColour(shown, top)), brightness(colour) * 1.15);
        switch (game.blocktype[b]) {
        case 0:
            // Untextured: one flat, blue material.
            EXPECT_LT(spread(shown, front), 2.0);
            EXPECT_GT(colour.blue(), colour.red() + 60);
            EXPECT_GT(colour.blue(), colour.green() + 20);
            break;
        case 1:
            // Grass.
            EXPECT_GT(spread(shown, front), 6.0);
            EXPECT_GT(colour.green(), colour.red() + 20);
            EXPECT_GT(colour.green(), colour.blue() + 20);
            break;
        case 2:
            // Radioactive: red all round the sign.
            EXPECT_GT(spread(shown, front), 6.0);
            EXPECT_GT(
                shareOf(shown, front, [](QColor c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; }),
                0.3);
            break;
        case 3:
            // Stone: no colour of its own stands out.
            EXPECT_GT(spread(shown, front), 4.0);
            EXPECT_LT(std::abs(colour.red() - colour.blue()), 40);
            break;
        case 4:
            // Gold.
            EXPECT_GT(spread(shown, front), 6.0);
            EXPECT_GT(colour.red(), colour.blue() + 50);
            EXPECT_GT(colour.green(), colour.blue() + 40);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// The grand tour, seen from its left, Zeffik mid-jump

// From the level's left, far enough back to see all of it.
void jumpOnTheGrandTour(PlaySession& s) {
    s.waitForFirstFrames();
    s.then("move the camera round and back", [&s] {
        QWindow* w = s.surface();
        // 100 pixels with the right button: 0.75 radians round the world's
        // vertical axis, to see the level from its left.
        QTest::mouseMove(w, QPoint(100, 300));
        QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(100, 300));
        QTest::mouseMove(w, QPoint(200, 300));
        QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, QPoint(200, 300));
        // Up with the left button: 1500 units back, then 1875 to the right.
        QTest::mouseMove(w, QPoint(100, 500));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(100, 500));
        QTest::mouseMove(w, QPoint(100, 300));
        QTest::mouseMove(w, QPoint(600, 300));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        s.press(Qt::Key_Space);
    });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("the top of the jump", [&s] { return s.game().vspeed >= -2.0f; });
    s.then("take the picture", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_grand_tour");
        EXPECT_GT(s.playerPosition().y, 250.0f);
        EXPECT_TRUE(shown.rect().contains(s.onScreen(vec(s.playerPosition())).toPoint()));
        // Much of the level is in view, the win block and red blocks with it.
        EXPECT_GT(shareOf(shown, shown.rect(), isDrawn), 0.15);
        EXPECT_GT(
            shareOf(shown, shown.rect(), [](QColor c) { return c.red() > 180 && c.green() > 140 && c.blue() < 100; }),
            0.0002);
        EXPECT_GT(
            shareOf(shown, shown.rect(), [](QColor c) { return c.red() > 120 && c.green() < 40 && c.blue() < 40; }),
            0.002);
    });
}

TEST(Play, TheGrandTourSeenFromItsLeftWithZeffikMidJump) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    playLevel(gameFolderLevel("10-grand-tour.txt"), jumpOnTheGrandTour);
}

// ---------------------------------------------------------------------------
// The first frame of every level of the game folder is the one kept in
// data/first_frames (drawn on a display of pixel ratio 1, and for the grand
// tour also 2): the part of the device's image that the window shows, and the
// window itself where it is on the screen. Standing still, Zeffik and the
// camera keep their start pose, so every frame until a key is pressed is the
// first one. A frame that differs is saved as first_frame_<level>.png, with
// its differing pixels in first_frame_<level>_differences.png (blue: one
// step off, white: more).

// The kept frames were drawn as drawFirstFrames draws.
void firstFrameIsTheKeptOne(const std::string& level) {
    ProgramFolder folder;
    copyGameData(folder.path());
    folder.write(level, gameFolderLevel(level));
    Window launcher{screenToolkit()};
    launcher.Tag = (folder.path() / level).string();
    GameContext context(launcher, folder.files, steppedGame);
    auto& game = static_cast<SteppedGame&>(context.game);
    ASSERT_NO_FATAL_FAILURE(drawFirstFrames(game));
    const qreal ratio = game.surface()->devicePixelRatio();
    const std::string name = "first_frame_" + level.substr(0, level.size() - 4) + (ratio > 1.5 ? "@2x" : "");
    const QSize size(qRound(643 * ratio), qRound(586 * ratio));
    const QImage seen = game.drawn().copy(QRect(QPoint(0, 0), size));
    saveShot(seen, name);
    // Wayland gives no picture of the window; there the image alone is compared.
    if (onX11()) {
        const QImage shown = game.shown();
        ASSERT_EQ(shown.size(), size);
        // The window is centred on the screen; at twice the pixels it reaches
        // past the screen's edges, where nothing is shown.
        const QRect screen =
            game.surface()->screen()->geometry().translated(-game.surface()->mapToGlobal(QPoint(0, 0)));
        const QRect onScreen(
            QPoint(qRound(screen.left() * ratio), qRound(screen.top() * ratio)),
            QPoint(qRound((screen.right() + 1) * ratio) - 1, qRound((screen.bottom() + 1) * ratio) - 1));
        const QRect compared = onScreen.intersected(QRect(QPoint(0, 0), size));
        for (int y = compared.top(); y <= compared.bottom(); ++y)
            for (int x = compared.left(); x <= compared.right(); ++x)
                ASSERT_EQ(shown.pixel(x, y), seen.pixel(x, y)) << "window and image differ at " << x << "," << y;
    }

    const QString file = QStringLiteral(ZEFFIK_FIRST_FRAMES_DIR "/") + QString::fromStdString(level).chopped(4) +
                         (ratio > 1.5 ? "@2x.png" : ".png");
    const QImage kept = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(kept.size(), size) << "no kept frame " << file.toStdString();
    // The window's own buffers round a colour that falls exactly halfway
    // between two 8-bit steps (the ambient light's 0.3 of 255 is 76.5)
    // the other way from an image of its own, and settle a few pixels on
    // the silhouettes of touching faces otherwise: any pixel may be one
    // step off in a channel, and one in ten thousand more than that.
    int offByOne = 0, offByMore = 0;
    QImage where(size, QImage::Format_RGB32);
    where.fill(Qt::black);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = kept.pixel(x, y), b = seen.pixel(x, y);
            if (a == b) continue;
            const int most =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            ++(most == 1 ? offByOne : offByMore);
            where.setPixel(x, y, most == 1 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
        }
    std::printf("%s: %d pixels one step off, %d more\n", level.c_str(), offByOne, offByMore);
    if (offByOne + offByMore) saveShot(where, name + "_differences");
    EXPECT_LE(offByMore, size.width() * size.height() / 10000)
        << offByMore << " pixels differ from the kept frame by more than one step";
}

class KeptFirstFrameTest : public FirstFrameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(KeptFirstFrameTest, FirstFrameOfTheLevelIsTheKeptOne) { firstFrameIsTheKeptOne(GetParam()); }

// Every level file of the game folder, in the launcher's order.
std::vector<std::string> gameFolderLevels() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ZEFFIK3D_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// "03-staircase.txt" is Staircase03.
std::string levelName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    bool upper = true;
    for (char c : info.param.substr(3, info.param.size() - 7)) {
        if (c == '-') {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name + info.param.substr(0, 2);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, KeptFirstFrameTest, ::testing::ValuesIn(gameFolderLevels()), levelName);

// Run with QT_SCALE_FACTOR=2.
TEST_F(FirstFrameTest, HighDensityFirstFrameOfTheGrandTourIsTheKeptOne) {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() < 1.5) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    firstFrameIsTheKeptOne("10-grand-tour.txt");
}

// Run in a locale that writes numbers with a decimal comma (de_DE.UTF-8, as
// the test run test_play.decimal_comma gives it): the numbers the game writes
// into its shaders are the driver's, and the picture is the one of the C
// locale.
TEST_F(FirstFrameTest, DecimalCommaFirstFrameOfTheGrandTourIsTheKeptOne) {
    if (qEnvironmentVariableIsEmpty("ZEFFIK_TEST_DECIMAL_COMMA")) GTEST_SKIP() << "needs a decimal-comma locale";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale LC_ALL names is not there (LOCPATH)";
    firstFrameIsTheKeptOne("10-grand-tour.txt");
}

// Run with QT_SCALE_FACTOR=2 on 1280 x 1024: the game window, twice 643 x 586
// pixels, would reach past the screen, so it starts at the largest scale
// that fits with its frame; the picture fills it, and the mouse's points
// are those of the window as made.
TEST(HighDensityWindow, TooLargeForTheScreenStartsAtAScaleThatFits) {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() < 1.5) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    ProbeWindow window;
    showAndWaitForResize(window);
    const QRect available = window.surface()->screen()->availableGeometry();
    if (available.height() >= 586 + kFrameAllowanceHeight) GTEST_SKIP() << "the screen is large enough";
    const QSize client = window.surface()->size();
    // Qt's Wayland platform may round the size it is given by a pixel.
    const QSize starts = startingClientSize(QSize(643, 586), available);
    EXPECT_NEAR(client.width(), starts.width(), 1);
    EXPECT_NEAR(client.height(), starts.height(), 1);
    EXPECT_LT(client.height(), available.height());
    if (onX11()) {
        EXPECT_TRUE(available.contains(window.widget()->geometry())) << "the window reaches past the screen";
    }

    const PictureFit fit = fitPicture(QSize(643, 586), client);
    const QPointF corner = fit.offset + QPointF(643, 586) * fit.scale;
    QMouseEvent press(QEvent::MouseButtonPress, corner, window.surface()->mapToGlobal(corner), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.surface(), &press);
    ASSERT_FALSE(window.input().empty());
    float x = 0, y = 0;
    int button = 0, shift = 0;
    std::sscanf(window.input().back().c_str(), "mousedown %d %d %f %f", &button, &shift, &x, &y);
    EXPECT_NEAR(x, 643 * 0.75, 1e-3);
    EXPECT_NEAR(y, 586 * 0.75, 1e-3);
}

// ---------------------------------------------------------------------------
// The game's own program, played through the X server

// The lowest row of Zeffik's figure in the game window: he stands at client
// pixel column 400 while the camera keeps its start pose. -1 when nothing is
// drawn there.
int feetOf(const QImage& image) {
    int lowest = -1;
    for (int y = 100; y < 400; ++y)
        for (int x = 385; x < 415; ++x)
            if (isDrawn(QColor(image.pixel(x, y)))) lowest = y;
    return lowest;
}

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// xdotool presses keys through the XTEST extension: the keyboard focus is the
// window system's, as a player's would be.
TEST(GameProgramPlay, ChooseTheLevelWithTheKeyboardWalkWithUpAndEndWithEscape) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    ProgramFolder folder;
    copyGameData(folder.path());
    fs::copy_file(ZEFFIK3D_PATH, folder.path() / "zeffik3d");
    folder.write("walk.txt", kOneBlockAside);
    QProcess game;
    game.start(QString::fromStdString((folder.path() / "zeffik3d").string()), {});
    ASSERT_TRUE(game.waitForStarted());
    const auto windowOfSize = [&](QSize size) {
        for (const ProcessWindow& w : windowsOf(game.processId()))
            if (w.size == size) return w;
        return ProcessWindow{0, {}, {}};
    };

    ASSERT_TRUE(waitUntil([&] { return windowOfSize(QSize(252, 344)).id != 0; }, "the launcher comes up"));
    QProcess::execute(xdotool(), {"key", "Down", "Return"});

    // The game window takes the launcher's place.
    ProcessWindow window{0, {}, {}};
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<ProcessWindow> windows = windowsOf(game.processId());
            if (windows.size() == 1 && windows[0].size == QSize(643, 586)) window = windows[0];
            return window.id != 0;
        },
        "the game window takes the launcher's place"));
    EXPECT_EQ(window.title, "Zeffik3D");
    const auto shown = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(window.id).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Once the game's loop draws, F3 takes the floor away; then Zeffik's feet
    // at the world's origin are the lowest thing shown there, at row 300.
    ASSERT_TRUE(waitUntil([&] { return feetOf(shown()) >= 295; }, "Zeffik's feet show at row 300"));
    QProcess::execute(xdotool(), {"key", "F3"});
    ASSERT_TRUE(waitUntil(
        [&] {
            const int feet = feetOf(shown());
            return feet >= 295 && feet <= 300;
        },
        "F3 takes the floor away"));
    EXPECT_LE(feetOf(shown()), 300);

    // Walking away from the camera, Zeffik's feet rise in the picture.
    QProcess::execute(xdotool(), {"keydown", "Up"});
    const bool walked =
        waitUntil([&] { return feetOf(shown()) > 0 && feetOf(shown()) < 285; }, "Zeffik walks away from the camera");
    QProcess::execute(xdotool(), {"keyup", "Up"});
    EXPECT_TRUE(walked) << "feet at row " << feetOf(shown());
    saveShot(shown(), "play_program_walked");

    QProcess::execute(xdotool(), {"key", "Escape"});
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

// Seconds of processor time the process has used so far, all its threads
// (Mesa's drawing threads among them) together.
double cpuSeconds(qint64 pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which stands in parentheses and
    // may hold blanks: the 14th and 15th field of the line are the user and
    // system time, in clock ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n >= 14) ticks += std::stoull(field);
    return double(ticks) / double(::sysconf(_SC_CLK_TCK));
}

// The share of one core the process uses over the next few seconds.
double coreShare(qint64 pid) {
    constexpr int kMeasuredMs = 3000;
    QElapsedTimer wall;
    const double before = cpuSeconds(pid);
    wall.start();
    QTest::qWait(kMeasuredMs);
    return (cpuSeconds(pid) - before) / (double(wall.elapsed()) / 1000.0);
}

// The real game at play, shown and then hidden, measured by the processor
// time it takes, not by the wall's clock. Shown, each frame waits for the
// screen (the pacer, told of every present, paces it where presenting does
// not wait, as on Xvfb): about a fifth of a core. Hidden, the loop rests a
// frame's period each pass: about a tenth. A loop that spins takes one core
// or more either way; the bounds are far above the paced loop's, so that a
// busy machine, which can only give the game less, never fails them.
TEST(GameProgramPlay, TheGameIsPacedWhileShownAndRestsWhileHidden) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    constexpr double kShownMost = 0.7, kHiddenMost = 0.5;
    ProgramFolder folder;
    copyGameData(folder.path());
    fs::copy_file(ZEFFIK3D_PATH, folder.path() / "zeffik3d");
    folder.write("walk.txt", kOneBlockAside);
    QProcess game;
    game.start(QString::fromStdString((folder.path() / "zeffik3d").string()), {});
    ASSERT_TRUE(game.waitForStarted());
    ProcessWindow window{0, {}, {}};
    const auto windowOfSize = [&](QSize size) {
        window = {0, {}, {}};
        for (const ProcessWindow& w : windowsOf(game.processId()))
            if (w.size == size) window = w;
        return window.id != 0;
    };
    ASSERT_TRUE(waitUntil([&] { return windowOfSize(QSize(252, 344)); }, "the launcher comes up"));
    QProcess::execute(xdotool(), {"key", "Down", "Return"});
    ASSERT_TRUE(waitUntil([&] { return windowOfSize(QSize(643, 586)); }, "the game window comes up"));
    const auto shown = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(window.id).toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(waitUntil([&] { return feetOf(shown()) >= 295; }, "Zeffik shows"));

    const double whileShown = coreShare(game.processId());
    hideFromOutside(window.id);
    const double whileHidden = coreShare(game.processId());
    std::printf("a core's share: %.2f shown, %.2f hidden\n", whileShown, whileHidden);
    EXPECT_LT(whileShown, kShownMost);
    EXPECT_LT(whileHidden, kHiddenMost);
    EXPECT_EQ(game.state(), QProcess::Running);
    game.kill();
    game.waitForFinished(10000);
}

// ---------------------------------------------------------------------------
// Losing the window or the display

// The game's own program in a folder of its own with one level, on a display
// (this program's, or a private one), shown in its launcher or brought on to
// its game window with the keyboard as a player does.
class ProgramOnADisplay {
public:
    ProgramOnADisplay(const QString& display, xcb_connection_t* connection)
        : display_(display), connection_(connection) {
        copyGameData(folder_.path());
        fs::copy_file(ZEFFIK3D_PATH, folder_.path() / "zeffik3d");
        folder_.write("walk.txt", kOneBlockAside);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!display.isEmpty()) environment.insert("DISPLAY", display);
        environment.insert("XDG_DATA_HOME", QString::fromStdString((folder_.path() / "data").string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder_.path() / "config").string()));
        game.setProcessEnvironment(environment);
    }

    // The newest run the program kept, as text.
    std::string lastRun() const {
        std::stringstream text;
        text << std::ifstream(folder_.path() / "data/zeffik3d/runs/last-1.zrun").rdbuf();
        return text.str();
    }

    // The window of that size once it is the program's only one; id 0 when it
    // did not come up.
    ProcessWindow onlyWindow(QSize size) const {
        ProcessWindow found{0, {}, {}};
        (void)waitUntil(
            [&] {
                const std::vector<ProcessWindow> windows = windowsOf(game.processId(), connection_);
                if (windows.size() == 1 && windows[0].size == size) found = windows[0];
                return found.id != 0;
            },
            "the program's only window is of its size");
        return found;
    }

    ProcessWindow startInTheLauncher() {
        game.start(QString::fromStdString((folder_.path() / "zeffik3d").string()), {});
        if (!game.waitForStarted()) return {0, {}, {}};
        return onlyWindow(QSize(252, 344));
    }

    // The game's loop runs once the run's file holds some play.
    ProcessWindow startInTheGameWindow() {
        if (startInTheLauncher().id == 0) return {0, {}, {}};
        xdotool({"key", "Down", "Return"});
        ProcessWindow window = onlyWindow(QSize(643, 586));
        if (window.id == 0) return window;
        const fs::path playing =
            folder_.path() / ("data/zeffik3d/runs/playing-" + std::to_string(game.processId()) + ".zrun");
        EXPECT_TRUE(waitUntil([&] { return playedMs(playing) > 0; }, "the game plays the level"));
        return window;
    }

    void xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!display_.isEmpty()) environment.insert("DISPLAY", display_);
        tool.setProcessEnvironment(environment);
        tool.start(test::xdotool(), arguments);
        tool.waitForFinished(10000);
    }

    // Started with that environment, on a display the test has no view of.
    bool startWith(const QProcessEnvironment& environment) {
        game.setProcessEnvironment(environment);
        game.start(QString::fromStdString((folder_.path() / "zeffik3d").string()), {});
        return game.waitForStarted();
    }

    // True when the program ended by itself within a few seconds.
    bool ends() {
        if (game.waitForFinished(10000)) return true;
        game.kill();
        game.waitForFinished(5000);
        return false;
    }

    QProcess game;

private:
    QString display_;
    xcb_connection_t* connection_;
    ProgramFolder folder_;
};

struct Phase {
    const char* name;
    bool inTheGameWindow;
};

void PrintTo(const Phase& p, std::ostream* out) { *out << p.name; }

const auto kPhases = ::testing::Values(Phase{"launcher", false}, Phase{"game_window", true});

class WindowDestroyedFromOutside : public ::testing::TestWithParam<Phase> {};

// Another client destroys the shown window: the program ends as when the
// window is closed.
TEST_P(WindowDestroyedFromOutside, EndsTheProgramWithStatusZero) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    ProgramOnADisplay program({}, nullptr);
    const ProcessWindow window =
        GetParam().inTheGameWindow ? program.startInTheGameWindow() : program.startInTheLauncher();
    ASSERT_NE(window.id, 0u);
    destroyFromOutside(window.id);
    ASSERT_TRUE(program.ends()) << "the program went on without its window";
    EXPECT_EQ(program.game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.game.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDestroyedFromOutside, kPhases,
                         [](const auto& info) { return std::string(info.param.name); });

class DisplayLost : public ::testing::TestWithParam<Phase> {};

// The X server goes away under the program: it ends with status 1 and says
// why on standard error, in its own words and nothing else's.
TEST_P(DisplayLost, EndsTheProgramWithStatusOneAndItsMessage) {
    ZK_SKIP_UNLESS_X11(kX11Server);
    if (xdotool().isEmpty()) GTEST_SKIP() << "needs xdotool";
    PrivateDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "needs Xvfb";
    ProgramOnADisplay program(display.name(), display.connection());
    const ProcessWindow window =
        GetParam().inTheGameWindow ? program.startInTheGameWindow() : program.startInTheLauncher();
    ASSERT_NE(window.id, 0u);
    program.game.readAllStandardError();
    display.kill();
    ASSERT_TRUE(program.ends()) << "the program went on without its display";
    EXPECT_EQ(program.game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.game.exitCode(), 1);
    EXPECT_EQ(program.game.readAllStandardError().toStdString(),
              "Zeffik3D: the connection to the display " + display.name().toStdString() + " was lost\n");
    // The run played until then is kept, closed as at any end.
    if (GetParam().inTheGameWindow) {
        const std::string run = program.lastRun();
        ASSERT_GT(run.size(), 10u);
        EXPECT_EQ(run.substr(run.size() - 10), "end error\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayLost, kPhases, [](const auto& info) { return std::string(info.param.name); });

// The Wayland compositor goes away under the program in its launcher (the
// keys that would bring on the game window need a seat, which the headless
// compositor has not): it ends as when the X server goes.
TEST(CompositorLost, EndsTheProgramWithStatusOneAndItsMessage) {
    if (onX11()) GTEST_SKIP() << "needs Wayland";
    PrivateCompositor compositor;
    if (compositor.name().isEmpty()) GTEST_SKIP() << "needs weston";
    ProgramOnADisplay program({}, nullptr);
    // The client's requests on standard error, each line behind a time stamp,
    // show when the launcher is up: its title set, then its first picture
    // attached and committed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WAYLAND_DISPLAY", compositor.name());
    environment.insert("WAYLAND_DEBUG", "client");
    ASSERT_TRUE(program.startWith(environment));
    QByteArray log;
    const bool up = waitUntil(
        [&] {
            log += program.game.readAllStandardError();
            const qsizetype titled = log.indexOf(".set_title(\"Zeffik3D");
            const qsizetype drawn = titled < 0 ? -1 : log.indexOf(".attach(wl_buffer@", titled);
            return drawn >= 0 && log.indexOf(".commit()", drawn) >= 0;
        },
        "the launcher shows its first picture");
    ASSERT_TRUE(up) << log.right(2000).toStdString();
    compositor.kill();
    ASSERT_TRUE(program.ends()) << "the program went on without its compositor";
    EXPECT_EQ(program.game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.game.exitCode(), 1);
    std::string said;
    for (const QByteArray& line : program.game.readAllStandardError().split('\n'))
        if (!line.isEmpty() && !line.startsWith('[')) said += line.toStdString() + "\n";
    EXPECT_EQ(said, "Zeffik3D: the connection to the display " + compositor.name().toStdString() + " was lost\n");
}

}  // namespace
}  // namespace zk::test
