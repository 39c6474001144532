// The game's main loop in a real window: the render target it makes, the
// centring arithmetic, passes that go on after errors, a second resize while
// the loop runs, and the resize handler's endless loop, which only Escape
// ends.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "game/frmZeffik.h"
#include "platform/gl/surface_format.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/program_folder.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "platform/scene/viewport.h"
#include "platform/window/key_presses.h"
#include "platform/window/toolkit.h"
#include "test_render_fixture.h"
#include "world/pass/main_loop.h"

namespace zk::test {
namespace {

// A 643 x 586 OpenGL window as the client area, the game window's size.
class TestNativeWindow : public NativeWindow {
public:
    TestNativeWindow() {
        surface.setSurfaceType(QSurface::OpenGLSurface);
        surface.setFormat(glSurfaceFormat());
        surface.setFlag(Qt::FramelessWindowHint);
        surface.setGeometry(0, 0, 643, 586);
    }
    void show() override {
        surface.show();
        (void)QTest::qWaitForWindowExposed(&surface);
    }
    void hide() override { surface.hide(); }
    void* nativeHandle() const override { return const_cast<QWindow*>(&surface); }
    std::shared_ptr<RenderSurface> renderSurface() override {
        return std::make_shared<GlWindowSurface>(&surface, QSize(), FrameCapture::on);
    }
    QWindow surface;
};

// Runs the loop's message steps: each one handles Qt's events, then runs the
// step's scripted action (numbered from 1; step 1 is the render target's,
// before the first pass).
class LoopToolkit : public HeadlessToolkit {
public:
    std::unique_ptr<NativeWindow> createWindow(Window&) override {
        auto native = std::make_unique<TestNativeWindow>();
        surface = &native->surface;
        return native;
    }
    void doEvents() override {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        ++steps;
        QCoreApplication::processEvents();
        if (auto it = actions.find(steps); it != actions.end()) it->second();
        --depth;
    }
    void MsgBox(const std::string& text) override { messages.push_back(text); }

    QWindow* surface = nullptr;
    std::vector<std::string> messages;
    int steps = 0;
    int depth = 0;
    int maxDepth = 0;
    std::map<int, std::function<void()>> actions;
};

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.clock.setSource([this] { return ticks; });
        game.storeconstants();
        game.buildframes();
        game.animset = game.renderer->CreateAnimationSet();
        game.scene->SetSceneBackground(0);
        game.scene->SetZbufferMode(D3DRMZBUFFER_ENABLE);
        game.scene->SetSortMode(D3DRMSORT_BACKTOFRONT);
        auto marker = game.renderer->CreateFrame(game.world.get());
        marker->AddVisual(squareMesh(10.0f, glowing({1, 1, 1})));
        // The window on screen without its load handler: the scene is the one above.
        game.nativeWindow()->show();
    }

    // Makes the render target as the resize handler does, then runs passes.
    void runPasses(int passes) {
        MainLoop loop(context);
        loop.makerendertarget();
        for (int i = 0; i < passes; ++i) loop.runpass();
        EXPECT_EQ(loop.passnumber(), uint64_t(passes));
    }

    QImage shown() {
        QCoreApplication::processEvents();
        return toolkit.surface->screen()->grabWindow(toolkit.surface->winId()).toImage();
    }

    LoopToolkit toolkit;
    uint32_t ticks = 5000;
    Window launcher{toolkit};
    GameFiles files;
    GameContext context{launcher, files};
    frmZeffik& game = context.game;
};

TEST_F(MainLoopTest, RenderTargetCoversTheDeviceAndTheFirstFramesShowTheScene) {
    runPasses(2);
    ASSERT_TRUE(game.clipper && game.device && game.viewport);
    EXPECT_EQ(game.device->GetWidth(), 800);
    EXPECT_EQ(game.device->GetHeight(), 600);
    EXPECT_EQ(game.device->GetQuality(), D3DRMRENDER_GOURAUD);
    EXPECT_EQ(game.viewport->GetBack(), 10000.0f);
    EXPECT_EQ((std::array{game.viewport->GetX(), game.viewport->GetY(), game.viewport->GetWidth(),
                          game.viewport->GetHeight()}),
              (std::array{0, 0, 800, 600}));
    // Two frames were drawn and presented; the origin shows at client pixel (400, 300).
    EXPECT_EQ(game.lasttick, 5000);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage image = shown();
    saveScreenshot(image, "mainloop_first_frames");
    const LitArea lit = litArea(image);
    EXPECT_GT(lit.count, 16);
    EXPECT_NEAR(lit.x, 399.5, 1.0);
    EXPECT_NEAR(lit.y, 299.5, 1.0);
}

struct Centring {
    int16_t difference;
    int32_t offset;
};

class CentringTest : public MainLoopTest, public ::testing::WithParamInterface<Centring> {};

// Halves round to the even neighbour.
TEST_P(CentringTest, ViewportIsCentredOnTheDevice) {
    const Centring c = GetParam();
    game.viewportwidth = int16_t(800 - c.difference);
    game.viewportheight = int16_t(600 - c.difference);
    runPasses(0);
    EXPECT_EQ(game.viewport->GetX(), c.offset);
    EXPECT_EQ(game.viewport->GetY(), c.offset);
    EXPECT_EQ(game.viewport->GetWidth(), 800 - c.difference);
    EXPECT_EQ(game.viewport->GetHeight(), 600 - c.difference);
}

INSTANTIATE_TEST_SUITE_P(Differences, CentringTest,
                         ::testing::Values(Centring{0, 0}, Centring{1, 0}, Centring{3, 2}, Centring{5, 2},
                                           Centring{7, 4}));

TEST(CentreOffset, SixteenBitDifferenceHalvedTiesToEven) {
    const struct {
        int16_t device, viewport;
        int32_t offset;
    } cases[] = {{800, 800, 0}, {800, 799, 0},  {800, 797, 2},     {800, 795, 2},
                 {800, 801, 0}, {800, 803, -2}, {32767, 0, 16384}, {-32768, 0, -16384}};
    for (const auto& c : cases)
        EXPECT_EQ(centreoffset(c.device, c.viewport), c.offset) << c.device << " " << c.viewport;
    EXPECT_THROW(centreoffset(800, -32768), RuntimeError);
    EXPECT_THROW(centreoffset(-32768, 1), RuntimeError);
}

// The centring arithmetic runs before the first frame, where errors are not
// handled.
TEST_F(MainLoopTest, CentringOverflowEndsTheHandlerBeforeTheFirstFrame) {
    game.viewportwidth = std::numeric_limits<int16_t>::min();
    try {
        game.Form_Resize();
        FAIL() << "the handler went on";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
    }
    EXPECT_EQ(toolkit.steps, 0);
    EXPECT_EQ(game.lasttick, 0);
}

// The walk clock cannot advance past 2^31 - 1: every update fails after the
// step forward, and every frame is still drawn and presented.
TEST_F(MainLoopTest, FailingUpdateDoesNotStopTheFrames) {
    game.walkclock = std::numeric_limits<int32_t>::max();
    game.keystate[vbKeyUp] = kTrue;
    int firstFrameLit = 0;
    toolkit.actions[2] = [&] { ticks += 10; };
    toolkit.actions[3] = [&] {
        ticks += 10;
        // The first frame was presented although its update failed.
        if (onX11()) firstFrameLit = litArea(shown()).count;
    };
    runPasses(3);
    EXPECT_EQ(game.walkclock, std::numeric_limits<int32_t>::max());
    // Three updates moved the player 0.5 units a millisecond, then failed.
    EXPECT_FLOAT_EQ(game.player->GetPosition(game.world.get()).z, 0.5f * (5000 + 10 + 10));
    EXPECT_EQ(toolkit.maxDepth, 1);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    EXPECT_GT(firstFrameLit, 0);
}

// A resize that arrives in a message step makes a new render target before the
// next frame, in the same loop: no loop nests inside another.
TEST_F(MainLoopTest, SecondResizeRecreatesTheRenderTargetInTheRunningLoop) {
    std::shared_ptr<IDirect3DRMDevice2> first;
    toolkit.actions[2] = [&] {
        first = game.device;
        game.Form_Resize();
    };
    toolkit.actions[3] = [&] { EXPECT_NE(game.device, first); };
    runPasses(4);
    EXPECT_NE(game.device, first);
    EXPECT_EQ(toolkit.maxDepth, 1);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const LitArea lit = litArea(shown());
    EXPECT_NEAR(lit.x, 399.5, 1.0);
    EXPECT_NEAR(lit.y, 299.5, 1.0);
}

// The render target's own message step, before the first frame, belongs to
// the loop too: a resize there does not make a second render target inside
// it, and the loop makes the new one before its first frame.
TEST_F(MainLoopTest, AResizeInTheRenderTargetsMessageStepRecreatesItInTheLoop) {
    std::shared_ptr<IDirect3DRMDevice2> first;
    toolkit.actions[1] = [&] {
        first = game.device;
        game.Form_Resize();
        EXPECT_EQ(game.device, first);
        EXPECT_EQ(game.lasttick, 0);
    };
    toolkit.actions[2] = [&] {
        EXPECT_NE(game.device, first);
        EXPECT_EQ(game.lasttick, 0) << "the new render target comes before the first frame";
    };
    runPasses(3);
    EXPECT_NE(game.device, first);
    EXPECT_EQ(toolkit.maxDepth, 1);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const LitArea lit = litArea(shown());
    EXPECT_NEAR(lit.x, 399.5, 1.0);
    EXPECT_NEAR(lit.y, 299.5, 1.0);
}

// Each message step belongs to a pass, and the running loop says which: the
// render target's comes before the first. Once the loop is gone, none runs.
TEST_F(MainLoopTest, MessageStepsKnowTheirPass) {
    std::vector<uint64_t> seen;
    for (int step = 1; step <= 4; ++step)
        toolkit.actions[step] = [&] { seen.push_back(context.loop ? context.loop->passnumber() : 99); };
    runPasses(3);
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(context.loop, nullptr);
}

// The resize handler's loop returns at the message step where Escape came:
// no further frame, hook or message step after it.
TEST_F(MainLoopTest, EscapeEndsTheProgramAtTheNextMessageStep) {
    toolkit.actions[3] = [&] { game.Form_KeyDown(vbKeyEscape, 0); };
    int passesBegun = 0;
    context.hooks.passbegins = [&](frmZeffik&) { ++passesBegun; };
    game.Form_Resize();
    EXPECT_EQ(toolkit.quitstatus(), 0);
    EXPECT_EQ(toolkit.steps, 3);
    EXPECT_EQ(passesBegun, 2);
    EXPECT_EQ(context.loop, nullptr);
    EXPECT_FALSE(game.device);
    EXPECT_FALSE(game.viewport);
}

// The real game: load handler, model, textures and the first level from the
// game folder, then the first frames of the loop.
class FirstLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.folders.program =
            QDir(QCoreApplication::applicationDirPath() + "/../Zeffik3D").absolutePath().toStdString();
        launcher.Tag = files.folders.inProgram("01-first-steps.txt");
    }

    LoopToolkit toolkit;
    Window launcher{toolkit};
    GameFiles files;
    GameContext context{launcher, files};
    frmZeffik& game = context.game;
};

TEST_F(FirstLevelTest, FirstFramesShowZeffikAmongTexturedLitBlocks) {
    game.Show();
    MainLoop loop(context);
    loop.makerendertarget();
    for (int pass = 0; pass < 5; ++pass) loop.runpass();
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    QCoreApplication::processEvents();
    const QImage image =
        toolkit.surface->screen()->grabWindow(toolkit.surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    saveScreenshot(image, "first_level");
    ASSERT_EQ(image.size(), QSize(643, 586));

    // Zeffik stands at the world's origin, at client pixel (400, 300).
    int zeffik = 0;
    for (int y = 260; y < 320; ++y)
        for (int x = 380; x < 420; ++x) zeffik += !isBlack(image.pixel(x, y));
    EXPECT_GT(zeffik, 200);
    // Blocks with their textures and light: many colours, and much of the
    // picture is not background.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 200);
    EXPECT_GT(litArea(image).count, 643 * 586 / 50);
}

// ---------------------------------------------------------------------------
// R starts the level again: a fresh load of the level file, in the same
// window, exactly as the launcher's Play would.

// The fields of a game that a fresh load and its first update set, as text,
// with where Zeffik and the camera stand.
std::string stateOf(const frmZeffik& g) {
    std::ostringstream out;
    const D3DVECTOR at = g.player->GetPosition(g.world.get()), eye = g.camera->GetPosition(g.world.get());
    out << "player " << at.x << " " << at.y << " " << at.z << " camera " << eye.x << " " << eye.y << " " << eye.z
        << " blocks " << g.blockcount;
    for (int n = 0; n < g.blockcount; ++n)
        out << " [" << g.blocktype[n] << " " << g.blockx[n] << " " << g.blocky[n] << " " << g.blockz[n] << "]";
    out << " state " << g.playerstate << " frame " << g.animframe << " vspeed " << g.vspeed << " forward "
        << g.jumpforward << " clocks " << g.lasttick << " " << g.walkclock << " " << g.stateclock << " mouse "
        << g.mouseheld << " " << g.lastmousex << " " << g.lastmousey << " sizes " << g.devicewidth << "x"
        << g.deviceheight << " " << g.viewportwidth << "x" << g.viewportheight << " speeds " << g.walkspeed << " "
        << g.turnrate << " light " << (g.light != nullptr) << " keys";
    for (int k = 0; k <= kLastKey; ++k)
        if (g.keystate[k]) out << " " << k;
    const SceneOverlay& o = g.scene->overlay();
    out << " overlays " << o.shadow << o.floor << o.follow << " panel " << o.text.panel.shown << " captions";
    for (const ScreenCaption& c : o.text.captions) out << " '" << c.text << "'";
    return out.str();
}

class RestartTest : public FirstLevelTest {
protected:
    void SetUp() override {
        FirstLevelTest::SetUp();
        game.clock.setSource([this] { return ticks; });
        launcher.Tag = (QDir(levels.path()).absolutePath() + "/level.txt").toStdString();
    }
    void writeLevel(const std::string& text) {
        QFile file(QString::fromStdString(launcher.Tag));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
    }
    // What a game newly started by the launcher on the level file shows
    // after its first pass at the clock's time now.
    std::string freshGame() {
        GameContext fresh(launcher, files);
        fresh.game.clock.setSource([this] { return ticks; });
        fresh.game.Show();
        MainLoop loop(fresh);
        loop.makerendertarget();
        loop.runpass();
        return stateOf(fresh.game);
    }

    QTemporaryDir levels;
    uint32_t ticks = 5000;
};

TEST_F(RestartTest, RStartsTheLevelFileAfreshInTheSameWindowAsPlayWould) {
    writeLevel("Before\n1,1,1,0\n");
    game.Show();
    NativeWindow* const window = game.native();
    MainLoop loop(context);
    loop.makerendertarget();
    loop.runpass();
    // Play a while: walk and turn, drag the camera, switch the shadow off
    // and show the keys.
    game.Form_KeyDown(vbKeyUp, 0);
    game.Form_KeyDown(vbKeyLeft, 0);
    for (int pass = 0; pass < 20; ++pass) {
        ticks += 16;
        loop.runpass();
    }
    game.Form_MouseDown(2, 0, 100, 100);
    game.Form_MouseMove(2, 0, 160, 100);
    toolkit.presses().count(vbKeyF2);
    toolkit.presses().count(vbKeyF1);
    ticks += 16;
    loop.runpass();
    ASSERT_FALSE(game.scene->overlay().shadow);
    ASSERT_TRUE(game.scene->overlay().text.panel.shown);
    const auto* oldDevice = game.device.get();
    const auto* oldScene = game.scene.get();

    // The file changed meanwhile: the restart reads it as it is now.
    writeLevel("\"After, with two blocks\"\n3,-1,1,0\n4,1,2,1\n");
    ticks += 7000;
    const std::string fresh = freshGame();
    // Pressed twice between two passes: it starts once.
    game.Form_KeyDown(vbKeyR, 0);
    toolkit.presses().count(vbKeyR);
    toolkit.presses().count(vbKeyR);
    loop.runpass();
    EXPECT_EQ(stateOf(game), fresh);
    EXPECT_NE(fresh.find("blocks 2 [3 -300 -60 300] [4 300 240 600]"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("'After, with two blocks' 'F1 keys'"), std::string::npos) << fresh;
    // A new scene and render target, in the window it had.
    EXPECT_NE(game.scene.get(), oldScene);
    EXPECT_NE(game.device.get(), oldDevice);
    EXPECT_EQ(game.native(), window);
    // The keys held before it no longer walk him; the loop goes on as before.
    for (int pass = 0; pass < 5; ++pass) {
        ticks += 16;
        loop.runpass();
    }
    const D3DVECTOR at = game.player->GetPosition(game.world.get());
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, 0);
    EXPECT_EQ(loop.passnumber(), 28u);
}

// As when Play loads it: a level file gone since is an error that the loop
// does not skip, and so ends the game with its message.
TEST_F(RestartTest, ALevelFileGoneSinceTheStartIsAnErrorThePassDoesNotSkip) {
    writeLevel("Soon gone\n1,1,1,0\n");
    game.Show();
    MainLoop loop(context);
    loop.makerendertarget();
    loop.runpass();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(launcher.Tag)));
    toolkit.presses().count(vbKeyR);
    try {
        loop.runpass();
        FAIL() << "the pass went on";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileNotFound) << e.what();
    }
}

TEST_F(RestartTest, RightAfterTheWinMessageRStartsTheLevelAgain) {
    // The win block right under him: he lands on it from a fall.
    writeLevel("Win at once\n4,0,0,0\n");
    game.Show();
    MainLoop loop(context);
    loop.makerendertarget();
    loop.runpass();
    game.player->SetPosition(game.world.get(), 0, 500, 0);
    game.playerstate = airborne;
    for (int pass = 0; pass < 60 && toolkit.messages.empty(); ++pass) {
        ticks += 16;
        loop.runpass();
    }
    ASSERT_EQ(toolkit.messages.size(), 1u);
    ASSERT_TRUE(toolkit.messages[0].ends_with("You Win")) << toolkit.messages[0];
    ticks += 16;
    const std::string fresh = freshGame();
    toolkit.presses().count(vbKeyR);
    loop.runpass();
    EXPECT_EQ(stateOf(game), fresh);
    EXPECT_EQ(game.player->GetPosition(game.world.get()).y, 0.0f);
}

}  // namespace
}  // namespace zk::test
