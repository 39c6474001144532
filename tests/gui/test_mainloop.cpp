// The game's main loop in a real window: the render target it makes, the
// centring arithmetic, passes that go on after errors, a second resize while
// the loop runs, and the resize handler's endless loop, which only Escape
// ends.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QScreen>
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
#include "platform/window/toolkit.h"
#include "test_render_fixture.h"
#include "world/main_loop.h"

namespace zk::test {
namespace {

// Thrown by the toolkit's End; not a run-time error, so the loop does not
// skip it.
struct ProgramEnded {
    int status;
};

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
    std::shared_ptr<RenderSurface> renderSurface() override { return std::make_shared<GlWindowSurface>(&surface); }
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
    [[noreturn]] void End(int status) override { throw ProgramEnded{status}; }

    QWindow* surface = nullptr;
    int steps = 0;
    int depth = 0;
    int maxDepth = 0;
    std::map<int, std::function<void()>> actions;
};

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        setToolkit(&toolkit);
        setTickSource([this] { return ticks; });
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
    void TearDown() override {
        setToolkit(nullptr);
        setTickSource({});
    }

    // Makes the render target as the resize handler does, then runs passes.
    void runPasses(int passes) {
        MainLoop loop(game);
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
    Window launcher;
    frmZeffik game{launcher};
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
    } cases[] = {{800, 800, 0}, {800, 799, 0},  {800, 797, 2},  {800, 795, 2},
                 {800, 801, 0}, {800, 803, -2}, {32767, 0, 16384}, {-32768, 0, -16384}};
    for (const auto& c : cases) EXPECT_EQ(centreoffset(c.device, c.viewport), c.offset) << c.device << " " << c.viewport;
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
        toolkit.actions[step] = [&] { seen.push_back(runningloop(game) ? runningloop(game)->passnumber() : 99); };
    runPasses(3);
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(runningloop(game), nullptr);
}

TEST_F(MainLoopTest, EscapeEndsTheProgramAtTheNextMessageStep) {
    toolkit.actions[3] = [&] { game.Form_KeyDown(vbKeyEscape, 0); };
    try {
        game.Form_Resize();
        FAIL() << "the loop went on";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(toolkit.steps, 3);
    EXPECT_FALSE(game.device);
    EXPECT_FALSE(game.viewport);
}

// The real game: load handler, model, textures and the first level from the
// game folder, then the first frames of the loop.
class FirstLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        setToolkit(&toolkit);
        setProgramFolder(QDir(QCoreApplication::applicationDirPath() + "/../Zeffik3D").absolutePath().toStdString());
        launcher.Tag = inProgramFolder("01-first-steps.txt");
    }
    void TearDown() override {
        setToolkit(nullptr);
        setProgramFolder({});
    }

    LoopToolkit toolkit;
    Window launcher;
    frmZeffik game{launcher};
};

TEST_F(FirstLevelTest, FirstFramesShowZeffikAmongTexturedLitBlocks) {
    game.Show();
    MainLoop loop(game);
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

}  // namespace
}  // namespace zk::test
