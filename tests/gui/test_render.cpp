// The render target in a real window under real OpenGL: what the first frame
// shows, where the world's origin lands, what the client area cuts off, how
// faces are wound and lit.

#include <cmath>
#include <cstdlib>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>

#include "platform/gl/picture_fit.h"
#include "platform/gl/scene_renderer.h"

#include "test_render_fixture.h"

namespace zk::test {
namespace {

constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

int countOf(const QImage& image, QRgb colour) { return areaOf(image, colour).count; }

bool near(QRgb c, int r, int g, int b, int tolerance = 3) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

// A glowing green marker as a child of the camera, whose centre lands on image
// pixel (px, py) of the 800 x 600 image: at distance 1000 the view reaches
// 500 up and down and 500 * 800 / 600 sideways from its centre.
void addMarker(frmZeffik& game, float px, float py) {
    auto frame = game.renderer->CreateFrame(game.camera.get());
    const float z = 1000.0f;
    frame->SetPosition(game.camera.get(), (px - 400.0f) / 400.0f * 0.5f * (800.0f / 600.0f) * z,
                       (300.0f - py) / 300.0f * 0.5f * z, z);
    frame->AddVisual(squareMesh(8.0f, glowing({0, 1, 0})));
}

TEST_F(RenderTest, FirstFrameOfAnEmptySceneIsBlack) {
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "empty_device");
    EXPECT_EQ(image.size(), QSize(800, 600));
    EXPECT_EQ(litArea(image).count, 0);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "empty_window");
    EXPECT_EQ(shown.size(), QSize(643, 586));
    EXPECT_EQ(litArea(shown).count, 0);
}

TEST_F(RenderTest, WorldOriginLandsAtTheImageCentreAndClientPixel400x300) {
    place(squareMesh(10.0f, glowing({1, 1, 1})), 0, 0, 0);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "origin_device");

    // Pixel (400, 300) is the one right of and below the exact centre.
    const LitArea inImage = litArea(image);
    EXPECT_GT(inImage.count, 16);
    EXPECT_LT(inImage.count, 100);
    EXPECT_NEAR(inImage.x, 399.5, 1.0);
    EXPECT_NEAR(inImage.y, 299.5, 1.0);
    EXPECT_FALSE(isBlack(image.pixel(400, 300)));
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "origin_window");
    const LitArea inWindow = litArea(shown);
    EXPECT_EQ(inWindow.count, inImage.count);
    EXPECT_NEAR(inWindow.x, 399.5, 1.0);
    EXPECT_NEAR(inWindow.y, 299.5, 1.0);
}

TEST_F(RenderTest, ClientAreaCutsOffTheRightmost157ColumnsAndBottom14Rows) {
    game.scene->SetSceneBackground(0x00ff0000);
    addMarker(game, 600, 300);  // seen
    addMarker(game, 720, 300);  // in the columns cut off
    addMarker(game, 400, 593);  // in the rows cut off
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "cutoff_device");
    // What no one sees is never drawn: the image has only the background there.
    EXPECT_EQ(image.pixel(720, 300), kRed);
    EXPECT_EQ(image.pixel(400, 593), kRed);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "cutoff_window");

    // The window shows the image's top-left 643 x 586 pixels, up to its edges.
    ASSERT_EQ(shown.size(), QSize(643, 586));
    const int marker = countOf(shown, kGreen);
    EXPECT_GT(marker, 0);
    EXPECT_EQ(shown.pixel(600, 300), kGreen);
    EXPECT_EQ(countOf(shown, kRed) + marker, 643 * 586);
    for (int y = 0; y < 586; ++y)
        for (int x = 0; x < 643; ++x) ASSERT_EQ(shown.pixel(x, y), image.pixel(x, y)) << x << "," << y;

    // The image's only marker is the one the window shows.
    EXPECT_EQ(countOf(image, kGreen), marker);
}

TEST_F(RenderTest, LargerClientAreaShowsTheWholeImageTopLeftOnBlack) {
    showWindow(900, 700);
    game.scene->SetSceneBackground(0x00ff0000);
    addMarker(game, 720, 300);
    addMarker(game, 400, 593);
    createTarget();
    const QImage image = drawFrame();
    EXPECT_EQ(countOf(image, kRed) + countOf(image, kGreen), 800 * 600);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "larger_window");

    ASSERT_EQ(shown.size(), QSize(900, 700));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) ASSERT_EQ(shown.pixel(x, y), image.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(shown.pixel(720, 300), kGreen);
    EXPECT_EQ(shown.pixel(400, 593), kGreen);
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 900; ++x)
            if (x >= 800 || y >= 600) {
                ASSERT_TRUE(isBlack(shown.pixel(x, y))) << x << "," << y;
            }
}

// The device's image is the frame as drawn: the same before it is presented
// and after the swap, and the next frame as soon as it is being drawn, while
// the window still shows the last one presented.
TEST_F(RenderTest, ImageIsTheFrameAsDrawnBeforeAndAfterItIsPresented) {
    place(squareMesh(10.0f, glowing({1, 1, 1})), 0, 0, 0);
    createTarget();
    game.viewport->Clear();
    game.viewport->Render(game.scene.get());
    const QImage drawn = qimageOf(game.device->image());
    game.device->Update();
    const QImage presented = qimageOf(game.device->image());
    EXPECT_EQ(presented, drawn);
    EXPECT_GT(litArea(presented).count, 16);
    // Wayland gives no picture of the window: there the image alone is checked.
    if (onX11()) {
        EXPECT_EQ(litArea(presented).count, litArea(grabWindow()).count);
    }

    game.scene->SetSceneBackground(0x00ff0000);
    game.viewport->Clear();
    const QImage next = qimageOf(game.device->image());
    EXPECT_EQ(countOf(next, kRed), 800 * 600);
    if (onX11()) {
        EXPECT_TRUE(isBlack(grabWindow().pixel(10, 10)));
    }
    game.device->Update();
    if (onX11()) {
        EXPECT_EQ(grabWindow().pixel(10, 10), kRed);
    }
    EXPECT_EQ(qimageOf(game.device->image()), next);
}

// The game's driver (capture off, as the game never turns it on) reads
// nothing back: its image is empty, and what it presents is on screen all
// the same.
TEST_F(RenderTest, WithoutCaptureTheDriverKeepsNoCopyOfItsFrames) {
    capture = FrameCapture::off;
    place(squareMesh(10.0f, glowing({1, 1, 1})), 0, 0, 0);
    createTarget();
    EXPECT_TRUE(drawFrame().isNull());
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const LitArea lit = litArea(grabWindow());
    EXPECT_GT(lit.count, 16);
    EXPECT_NEAR(lit.x, 399.5, 1.0);
    EXPECT_NEAR(lit.y, 299.5, 1.0);
}

// A viewport over part of the device clears and draws that part only, and
// centres its view in it.
TEST_F(RenderTest, ViewportOverPartOfTheDeviceClearsAndDrawsOnlyThere) {
    place(squareMesh(10.0f, glowing({0, 1, 0})), 0, 0, 0);
    createTarget();
    drawFrame();
    game.scene->SetSceneBackground(0x00ff0000);
    game.viewport->Configure(100, 50, 400, 300);
    const QImage image = drawFrame();
    saveScreenshot(image, "partial_viewport");
    EXPECT_EQ(countOf(image, kRed) + countOf(image, kGreen), 400 * 300);
    EXPECT_EQ(image.pixel(100, 50), kRed);
    EXPECT_EQ(image.pixel(499, 349), kRed);
    EXPECT_TRUE(isBlack(image.pixel(99, 50)));
    EXPECT_TRUE(isBlack(image.pixel(500, 349)));
    EXPECT_TRUE(isBlack(image.pixel(100, 350)));
    // The marker at the world's origin is at the centre of the viewport.
    const LitArea marker = areaOf(image, kGreen);
    EXPECT_NEAR(marker.x, 299.5, 1.0);
    EXPECT_NEAR(marker.y, 199.5, 1.0);
}

// Front faces are wound clockwise, as in the model files; the others are culled.
TEST_F(RenderTest, OnlyClockwiseFacesAreDrawn) {
    place(squareMesh(50.0f, glowing({1, 1, 1}), true), -300, 0, 0);
    place(squareMesh(50.0f, glowing({1, 1, 1}), false), 300, 0, 0);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "winding");
    const LitArea lit = litArea(image);
    EXPECT_GT(lit.count, 100);
    EXPECT_LT(lit.x, 400);  // only the left square
}

// A white box lit as the game lights it: grey ambient 0.3 everywhere, and the
// yellow-green light shining along (1, -1, -0.5) onto the top (at
// cos = 1/1.5) but not onto the face turned to the camera.
TEST_F(RenderTest, BoxIsLitByTheAmbientAndTheDirectionalLight) {
    place(boxMesh({100, 100, 100}, matte({1, 1, 1})), 0, 0, 0);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "lit_box");

    EXPECT_TRUE(near(image.pixel(400, 300), 77, 77, 77)) << std::hex << image.pixel(400, 300);
    int top = 300;
    while (top > 0 && !isBlack(image.pixel(400, top - 1))) --top;
    ASSERT_LT(top, 290);
    const QRgb lid = image.pixel(400, top + 2);
    const float lit = 1.0f / 1.5f;
    EXPECT_TRUE(near(lid, int(std::lround(255 * (0.3f + 0.5f * lit))), int(std::lround(255 * (0.3f + 1.0f * lit))), 77))
        << std::hex << lid;
}

// A box with a 2 x 2 texture from a BMP file: white, red on top, blue, green
// below. Each face shows the picture the right way up, its texels modulating
// the light: the face turned to the camera gets the ambient 0.3 only, the top
// also the yellow-green light.
TEST_F(RenderTest, TexturedBoxShowsItsPictureModulatedByTheLight) {
    QTemporaryDir folder;
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 0, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(0, 255, 0));
    const QString file = folder.filePath("checks.bmp");
    ASSERT_TRUE(picture.save(file, "BMP"));
    auto box = boxMesh({200, 200, 200}, matte({1, 1, 1}));
    box->SetTexture(game.renderer->LoadTexture(file.toStdString()));
    place(box, 0, 0, 0);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "textured_box");

    // The front face's centre lands at (400, 313); its quarters are about 66 pixels.
    EXPECT_TRUE(near(image.pixel(367, 280), 77, 77, 77)) << std::hex << image.pixel(367, 280);
    EXPECT_TRUE(near(image.pixel(433, 280), 77, 0, 0)) << std::hex << image.pixel(433, 280);
    EXPECT_TRUE(near(image.pixel(367, 346), 0, 0, 77)) << std::hex << image.pixel(367, 346);
    EXPECT_TRUE(near(image.pixel(433, 346), 0, 77, 0)) << std::hex << image.pixel(433, 346);

    // Above the front face's red quarter lies the near half of the top: green, lit.
    int edge = 280;
    while (edge > 0 && near(image.pixel(433, edge - 1), 77, 0, 0)) --edge;
    const QRgb top = image.pixel(433, edge - 3);
    EXPECT_TRUE(near(top, 0, int(std::lround(255 * (0.3f + 1.0f / 1.5f))), 0)) << std::hex << top;
}

// A texture wider than the driver holds (20000 x 2, white on the left half,
// red on the right) is drawn scaled down to fit, not left black, and the game
// says so once on standard error, however many frames draw it.
TEST_F(RenderTest, TextureLargerThanTheDriverHoldsIsScaledDownAndSaidOnce) {
    QTemporaryDir folder;
    QImage picture(20000, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 10000; x < 20000; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    const QString file = folder.filePath("wide.bmp");
    ASSERT_TRUE(picture.save(file, "BMP"));
    auto box = boxMesh({200, 200, 200}, matte({1, 1, 1}));
    box->SetTexture(game.renderer->LoadTexture(file.toStdString()));
    place(box, 0, 0, 0);
    createTarget();
    GLint most = 0;
    QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (most >= 20000) GTEST_SKIP() << "this driver holds textures of " << most << " pixels";
    testing::internal::CaptureStderr();
    QImage image = drawFrame();
    image = drawFrame();
    const std::string said = testing::internal::GetCapturedStderr();
    saveScreenshot(image, "wide_texture_box");

    // The front face's left half white, its right half red, in the ambient light.
    EXPECT_TRUE(near(image.pixel(367, 313), 77, 77, 77)) << std::hex << image.pixel(367, 313);
    EXPECT_TRUE(near(image.pixel(433, 313), 77, 0, 0)) << std::hex << image.pixel(433, 313);
    const std::string line = file.toStdString() +
                             " is 20000 x 2 pixels, larger than the graphics driver's largest "
                             "texture (" +
                             std::to_string(most) + " x " + std::to_string(most) + "); it is drawn scaled down to " +
                             std::to_string(most) + " x 2\n";
    EXPECT_EQ(said, "Zeffik3D: " + line);
}

TEST_F(RenderTest, MeshChangedAfterItsFirstFrameShowsItsNewColours) {
    auto mesh = squareMesh(30.0f, glowing({1, 0, 0}));
    place(mesh, 0, 0, 0);
    place(mesh, 200, 0, 0);
    createTarget();
    EXPECT_EQ(drawFrame().pixel(400, 300), kRed);
    EXPECT_EQ(static_cast<GlRenderDriver&>(game.device->driver()).sceneRenderer().meshes().meshCount(), 1u);

    auto green = squareMesh(30.0f, glowing({0, 1, 0}));
    mesh->setMesh(green->vertices(), green->parts());
    const QImage image = drawFrame();
    EXPECT_EQ(image.pixel(400, 300), kGreen);
    EXPECT_EQ(static_cast<GlRenderDriver&>(game.device->driver()).sceneRenderer().meshes().meshCount(), 1u);
}

TEST_F(RenderTest, DepthTestHidesTheFartherOfTwoOverlappingMeshes) {
    // The nearer one is added last and drawn whatever the order.
    place(squareMesh(40.0f, glowing({0, 1, 0})), 0, 0, -100);
    place(squareMesh(80.0f, glowing({1, 0, 0})), 0, 0, 100);
    createTarget();
    const QImage image = drawFrame();
    EXPECT_EQ(image.pixel(400, 300), kGreen);
    EXPECT_EQ(image.pixel(400 + 14, 300), kRed);
}

// The green marker's mean position within part of image.
QPointF markerIn(const QImage& image, const QRect& part) {
    const LitArea green = areaOf(image.copy(part), kGreen);
    EXPECT_GT(green.count, 16) << "no marker in " << part.x() << "," << part.y();
    return QPointF(part.x() + green.x, part.y() + green.y);
}

// A client area of another size than the picture was made for (F11's full
// screen, a screen too small): the picture is fitted in, and the image is the
// picture as the window shows it there, scaled as the game's own driver
// scales it; the window is black beside it.
TEST_F(RenderTest, PictureFittedIntoAClientAreaOfAnotherSizeIsTheImageAsTheWindowShowsIt) {
    showWindow(1000, 700);
    picture = QSize(643, 586);
    // Blue where the picture is, so that the black beside it shows.
    game.scene->SetSceneBackground(0x336699);
    addMarker(game, 100, 80);
    addMarker(game, 600, 500);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "fitted_device");

    const PictureFit fit = fitPicture(picture, window->size());
    ASSERT_GT(fit.scale, 1.1);
    const double scale = fit.scale * window->devicePixelRatio();
    ASSERT_EQ(image.size(), QSize(qRound(800 * scale), qRound(600 * scale)));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale);
    // Each marker where its pixel lands in the scaled picture.
    for (const QPoint at : {QPoint(100, 80), QPoint(600, 500)}) {
        const QPoint centre = (QPointF(at) * scale).toPoint();
        const QPointF seen = markerIn(image, QRect(centre - QPoint(30, 30), QSize(60, 60)));
        EXPECT_NEAR(seen.x(), at.x() * scale - 0.5, 1.0);
        EXPECT_NEAR(seen.y(), at.y() * scale - 0.5, 1.0);
    }

    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "fitted_window");
    const qreal ratio = window->devicePixelRatio();
    ASSERT_EQ(shown.size(), window->size() * ratio);
    const QRect placed(QPoint(qRound(fit.offset.x() * ratio), qRound(fit.offset.y() * ratio)),
                       QSize(qRound(643 * scale), qRound(586 * scale)));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected =
                placed.contains(x, y) ? image.pixel(x - placed.x(), y - placed.y()) | 0xff000000u : qRgb(0, 0, 0);
            ASSERT_EQ(shown.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

// Run with QT_SCALE_FACTOR=2: the image has twice the pixels each way, and it
// is still presented top-left aligned, cut off in device pixels.
TEST_F(RenderTest, HighDensityDisplayDrawsTheImageAtItsResolution) {
    if (window->devicePixelRatio() < 1.5) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    showWindow(500, 400);
    place(squareMesh(10.0f, glowing({1, 1, 1})), 0, 0, 0);
    createTarget();
    const QImage image = drawFrame();
    saveScreenshot(image, "hidpi_device");

    ASSERT_EQ(image.size(), QSize(1600, 1200));
    const LitArea lit = litArea(image);
    EXPECT_NEAR(lit.x, 799.5, 1.0);
    EXPECT_NEAR(lit.y, 599.5, 1.0);
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const QImage shown = grabWindow();
    saveScreenshot(shown, "hidpi_window");
    ASSERT_EQ(shown.size(), QSize(1000, 800));
    EXPECT_EQ(litArea(shown).count, lit.count);
    for (int y = 580; y < 620; ++y)
        for (int x = 780; x < 820; ++x) ASSERT_EQ(shown.pixel(x, y), image.pixel(x, y) | 0xff000000u);
}

// Run with MESA_GL_VERSION_OVERRIDE=3.0: the driver offers no OpenGL 3.3.
TEST_F(RenderTest, DisplayWithoutOpenGL33HasNoUsableRenderDriver) {
    if (!std::getenv("MESA_GL_VERSION_OVERRIDE")) GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=3.0";
    auto clipper = DirectDrawCreateClipper(0);
    clipper->SetHWnd(0, std::make_shared<GlWindowSurface>(window.get(), QSize(), FrameCapture::on));
    try {
        game.renderer->CreateDeviceFromClipper(clipper.get(), nullptr, 800, 600);
        FAIL() << "a device was made";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::PlatformFailure);
        EXPECT_NE(std::string(e.what()).find("no usable render driver"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace zk::test
