#pragma once
// The game's scene (camera, lights, options as the load handler makes them)
// drawn through a real render target into a real window of the game window's
// client size, plus small meshes to put in it and pixel helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <glm/geometric.hpp>

#include "../qimage_of.h"
#include "game/frmZeffik.h"
#include "platform/gl/gl_render_driver.h"
#include "platform/scene/clipper.h"
#include "platform/scene/device.h"
#include "platform/scene/frame.h"
#include "platform/scene/mesh_builder.h"
#include "platform/scene/renderer.h"
#include "platform/scene/viewport.h"
#include "x11_only.h"

namespace zk::test {

// A box centred on the origin of its frame, half its size each way, every
// face wound clockwise seen from outside and mapped onto the whole texture
// (u right, v down, as the model files do).
inline std::shared_ptr<IDirect3DRMMeshBuilder> boxMesh(glm::vec3 half, const MeshMaterial& material) {
    std::vector<MeshVertex> vertices;
    MeshPart part{material, {}};
    const glm::vec3 normals[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& n : normals) {
        // Seen from outside (looking along -n) with v up, u is to the right.
        const glm::vec3 v = n.y != 0 ? glm::vec3(0, 0, n.y) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, -n);
        const glm::vec3 c = n * half, du = u * half, dv = v * half;
        const auto base = uint32_t(vertices.size());
        vertices.push_back({c - du + dv, n, {0, 0}});  // top left
        vertices.push_back({c + du + dv, n, {1, 0}});  // top right
        vertices.push_back({c + du - dv, n, {1, 1}});  // bottom right
        vertices.push_back({c - du - dv, n, {0, 1}});  // bottom left
        part.indices.insert(part.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<IDirect3DRMMeshBuilder>();
    mesh->setMesh(std::move(vertices), {part});
    return mesh;
}

// A square in the frame's x-y plane facing -z (toward a camera behind it),
// wound clockwise as seen from there, or the other way round.
inline std::shared_ptr<IDirect3DRMMeshBuilder> squareMesh(float half, const MeshMaterial& material,
                                                          bool clockwise = true) {
    std::vector<MeshVertex> vertices = {{{-half, half, 0}, {0, 0, -1}, {0, 0}},
                                        {{half, half, 0}, {0, 0, -1}, {1, 0}},
                                        {{half, -half, 0}, {0, 0, -1}, {1, 1}},
                                        {{-half, -half, 0}, {0, 0, -1}, {0, 1}}};
    MeshPart part{material,
                  clockwise ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2}};
    auto mesh = std::make_shared<IDirect3DRMMeshBuilder>();
    mesh->setMesh(std::move(vertices), {part});
    return mesh;
}

// A material that shows its emissive colour whatever the light.
inline MeshMaterial glowing(glm::vec3 colour) {
    MeshMaterial m;
    m.diffuse = glm::vec4(0, 0, 0, 1);
    m.emissive = colour;
    return m;
}

inline MeshMaterial matte(glm::vec3 colour) {
    MeshMaterial m;
    m.diffuse = glm::vec4(colour, 1);
    return m;
}

inline bool isBlack(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0; }

// Screenshots go to screenshots/ in the test's working folder.
inline void saveScreenshot(const QImage& image, const std::string& name) {
    QDir().mkpath("screenshots");
    image.save(QString::fromStdString("screenshots/" + name + ".png"));
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        showWindow(643, 586);
        game.storeconstants();
        game.buildframes();
        game.scene->SetSceneBackground(0);
        game.scene->SetZbufferMode(D3DRMZBUFFER_ENABLE);
        game.scene->SetSortMode(D3DRMSORT_BACKTOFRONT);
    }

    void showWindow(int width, int height) {
        window = std::make_unique<QWindow>();
        window->setSurfaceType(QSurface::OpenGLSurface);
        window->setFlag(Qt::FramelessWindowHint);
        window->setGeometry(0, 0, width, height);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The render target as the game window's resize handler makes it, on a
    // surface that keeps its frames (unless capture says otherwise) and fits
    // the picture made for picture into the window (none: the window's own
    // size).
    void createTarget() {
        game.clipper = DirectDrawCreateClipper(0);
        game.clipper->SetHWnd(0, std::make_shared<GlWindowSurface>(window.get(), picture, capture));
        game.device =
            game.renderer->CreateDeviceFromClipper(game.clipper.get(), nullptr, game.devicewidth, game.deviceheight);
        game.device->SetQuality(D3DRMRENDER_GOURAUD);
        game.viewport = game.renderer->CreateViewport(game.device.get(), game.camera.get(), 0, 0, game.devicewidth,
                                                      game.deviceheight);
        game.viewport->SetBack(10000.0f);
        game.viewport->Clear();
        game.viewport->Configure(0, 0, game.viewportwidth, game.viewportheight);
    }

    // One frame as the main loop draws it; the device's image afterwards.
    QImage drawFrame() {
        game.viewport->Clear();
        game.viewport->Render(game.scene.get());
        game.device->Update();
        return qimageOf(game.device->image());
    }

    // What the window shows on the screen.
    QImage grabWindow() {
        QCoreApplication::processEvents();
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A frame under world at (x, y, z) carrying mesh.
    std::shared_ptr<IDirect3DRMFrame> place(const std::shared_ptr<IDirect3DRMMeshBuilder>& mesh, float x, float y,
                                            float z) {
        auto frame = game.renderer->CreateFrame(game.world.get());
        frame->SetPosition(game.world.get(), x, y, z);
        frame->AddVisual(mesh);
        return frame;
    }

    Window launcher;
    GameFiles files;
    frmZeffik game{launcher, files};
    std::unique_ptr<QWindow> window;
    QSize picture;
    FrameCapture capture = FrameCapture::on;
};

// Where the pixels that match lie: their count and their mean position.
struct LitArea {
    int count = 0;
    double x = 0, y = 0;
};

template <typename Match>
LitArea areaWhere(const QImage& image, Match match) {
    LitArea area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) {
                ++area.count;
                area.x += x;
                area.y += y;
            }
    if (area.count) {
        area.x /= area.count;
        area.y /= area.count;
    }
    return area;
}

// The pixels that are not black.
inline LitArea litArea(const QImage& image) {
    return areaWhere(image, [](QRgb c) { return !isBlack(c); });
}

// The pixels of one colour.
inline LitArea areaOf(const QImage& image, QRgb colour) {
    return areaWhere(image, [colour](QRgb c) { return (c & 0xffffff) == (colour & 0xffffff); });
}

}  // namespace zk::test
