// The overlays drawn over the game's scene in a real window under real
// OpenGL: Zeffik's shadow on a block top and on the floor, smaller and fainter
// high in a jump, lying flat without flicker where it reaches past the top's
// visible edge; both the shadow and the landing ring on the top of every
// block type as the level loader draws it; the floor's lines between the blocks' grid places, fading
// with distance and covered by the faces in front of them.

#include <algorithm>
#include <cmath>

#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "game/block_types.h"
#include "platform/window/key_presses.h"
#include "test_render_fixture.h"
#include "world/level/storeblock.h"
#include "world/view/overlays.h"

namespace zk::test {
namespace {

int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

class OverlayRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startoverlays(game);
        // The landing rings have tests of their own.
        game.scene->overlay().marker = false;
    }

    // A block as the level loader makes it: its record at grid (gx, gz) and
    // height gh, its frame there, and a white box showing 150 each way across
    // from 60 above its stored height up to its top, 360 above.
    void addBlock(double gx, double gz, double gh) {
        const D3DVECTOR at = storeblock(game, {1, gx, gz, gh});
        place(boxMesh({150, 150, 150}, matte({1, 1, 1})), at.x, at.y + 210, at.z);
    }

    void stand(float x, float y, float z) { game.player->SetPosition(game.world.get(), x, y, z); }

    // The camera orbited higher up, 0.8 radians above the ground in all, as
    // a drag can put it: a block top shows large.
    void lookDown() { game.camera->AddRotation(D3DRMCOMBINE_AFTER, 1, 0, 0, 0.6f); }

    // One frame as the main loop runs it: the overlays brought up to date,
    // then drawn.
    QImage frame() {
        overlays.update(game);
        return drawFrame();
    }
    QImage frameWithout(int16_t key) {
        game.toolkit().presses().count(key);
        QImage image = frame();
        game.toolkit().presses().count(key);
        overlays.update(game);
        return image;
    }

    // Where a point of the world lands in the device's image.
    QPointF pixelOf(glm::vec3 point) const {
        const glm::mat4 view = shownpose(game.scene->overlay(), game.camera->worldTransform());
        const glm::vec4 c = glm::inverse(view) * glm::vec4(point, 1);
        const double field = game.viewport->GetField(), w = 800, h = 600;
        return {(c.x / c.z / (field * w / h) + 1) * w / 2, (1 - c.y / c.z / field) * h / 2};
    }
    QRgb at(const QImage& image, glm::vec3 point) const { return image.pixel(pixelOf(point).toPoint()); }
    // The brightest pixel within two of where point lands.
    int brightestNear(const QImage& image, glm::vec3 point) const {
        const QPoint p = pixelOf(point).toPoint();
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) best = std::max(best, brightness(image.pixel(p.x() + dx, p.y() + dy)));
        return best;
    }

    Overlays overlays{game};
};

TEST_F(OverlayRenderTest, ShadowDarkensTheBlockTopBelowZeffikAndF2TakesItAway) {
    addBlock(0, 0, 0);  // top at 300
    stand(0, 300, 0);
    lookDown();
    createTarget();
    const QImage withShadow = frame();
    const QImage without = frameWithout(vbKeyF2);
    saveScreenshot(withShadow, "overlay_shadow_on_top");
    saveScreenshot(without, "overlay_shadow_off");

    const int bare = brightness(at(without, {0, 300, 0}));
    ASSERT_GT(bare, 300);
    EXPECT_LT(brightness(at(withShadow, {0, 300, 0})), bare * 0.45);
    EXPECT_LT(brightness(at(withShadow, {40, 300, 20})), bare * 0.6);
    // Beyond its rim the top is as bright as ever.
    EXPECT_EQ(at(withShadow, {0, 300, 130}), at(without, {0, 300, 130}));
    EXPECT_EQ(at(withShadow, {-130, 300, 0}), at(without, {-130, 300, 0}));
}

// On the black floor the shadow shows where it crosses a line.
TEST_F(OverlayRenderTest, ShadowDarkensTheFloorLinesBelowZeffik) {
    stand(150, 0, 300);  // on the line x = 150, a cell's width in front
    createTarget();
    const QImage withShadow = frame();
    const QImage without = frameWithout(vbKeyF2);
    saveScreenshot(withShadow, "overlay_shadow_on_floor");

    const glm::vec3 feet(150, 0, 300);
    ASSERT_GT(brightestNear(without, feet), 60);
    EXPECT_LT(brightestNear(withShadow, feet), brightestNear(without, feet) * 0.5);
    EXPECT_EQ(brightestNear(withShadow, {150, 0, 600}), brightestNear(without, {150, 0, 600}));
}

TEST_F(OverlayRenderTest, ShadowIsSmallerAndFainterHighInAJump) {
    addBlock(0, 0, 0);
    lookDown();
    createTarget();
    const QImage bare = frameWithout(vbKeyF2);
    // The shadowed pixels of the top, and how dark the darkest one is.
    const auto shadowOf = [&](float height) {
        stand(0, 300 + height, 0);
        const QImage image = frame();
        int count = 0, darkest = 1000;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int b = brightness(image.pixel(x, y)), before = brightness(bare.pixel(x, y));
                if (before < 150) continue;  // not on the top
                if (b < before * 0.9) ++count;
                darkest = std::min(darkest, b * 100 / before);
            }
        return std::pair{count, darkest};
    };
    const auto [standing, standingDarkest] = shadowOf(0);
    const auto [jumping, jumpingDarkest] = shadowOf(350);
    EXPECT_GT(standing, 200);
    EXPECT_GT(jumping, 20);
    EXPECT_LT(jumping, standing * 0.6);
    // Percent of the bare top's brightness left in the shadow's middle.
    EXPECT_LT(standingDarkest, 40);
    EXPECT_GT(jumpingDarkest, standingDarkest + 25);
}

// Standing near the top's front edge, his shadow reaches past it: the top is
// shadowed in full frame after frame however he moves, with no speckles of
// the bare top, and nothing of it hangs in the air past the edge.
TEST_F(OverlayRenderTest, ShadowPastTheVisibleEdgeLiesFlatWithoutFlicker) {
    addBlock(0, 0, 0);
    lookDown();
    createTarget();
    const QImage bare = frameWithout(vbKeyF2);
    for (int i = 0; i < 24; ++i) {
        const float x = -40 + float(i) * 3.37f, z = -120 - float(i) * 0.41f;
        stand(x, 300, z);
        const QImage image = frame();
        if (i == 0) saveScreenshot(image, "overlay_shadow_past_edge");
        for (float dx = -25; dx <= 25; dx += 5)
            for (float dz = -25; dz <= 25; dz += 5) {
                const glm::vec3 p(x + dx, 300, z + dz);
                if (p.z < -140) continue;  // the top ends at -150
                ASSERT_LT(brightness(at(image, p)), brightness(at(bare, p)) * 0.6)
                    << "frame " << i << " at " << p.x << ", " << p.z;
            }
        // Past the edge the front face below is bare.
        const glm::vec3 past(x, 300, -165);
        ASSERT_EQ(brightness(at(image, past)), brightness(at(bare, past))) << "frame " << i;
    }
}

// The landing ring on a block top and on the floor: its bright band shows in
// its own colour, and where it reaches past the top's edge nothing of it
// hangs in the air.
TEST_F(OverlayRenderTest, TheRingLiesOnTopsAndTheFloorAndNotPastAnEdge) {
    addBlock(0, 0, 0);
    lookDown();
    stand(0, 0, -5000);  // his shadow out of sight
    createTarget();
    SceneOverlay& overlay = game.scene->overlay();
    const QImage bare = frame();
    const auto ringAt = [&](glm::vec3 centre) {
        overlay.marker = true;
        overlay.markerCentre = centre;
        overlay.markerRadius = kMarkerRadius;
        overlay.markerStrength = kMarkerStrength;
        return drawFrame();
    };
    const auto bandShown = [&](const QImage& image, glm::vec3 centre) {
        int shown = 0;
        for (int k = 0; k < 24; ++k) {
            const float a = float(k) * 0.2618f;
            const QColor c(at(image, centre + 0.8f * kMarkerRadius * glm::vec3(std::cos(a), 0, std::sin(a))));
            if (c.red() > 150 && c.green() > 110 && c.red() > c.blue() + 80) ++shown;
        }
        return shown;
    };
    for (const glm::vec3 centre : {glm::vec3(0, 300, 0), glm::vec3(0, 0, -700), glm::vec3(600, 0, 0)}) {
        const QImage image = ringAt(centre);
        EXPECT_EQ(bandShown(image, centre), 24) << centre.x << ", " << centre.y << ", " << centre.z;
    }
    // At the top's front edge: the half on the top shows, the front face
    // below the other half stays bare.
    const glm::vec3 edge(0, 300, -150);
    const QImage image = ringAt(edge);
    saveScreenshot(image, "overlay_ring_at_edge");
    EXPECT_GE(bandShown(image, edge), 9);
    for (float x = -80; x <= 80; x += 20) {
        const glm::vec3 past(x, 300, -150 - 0.8f * kMarkerRadius);
        EXPECT_EQ(at(image, past), at(bare, past)) << x;
    }
}

// Every block type as the level loader draws it, with its own mesh and
// texture: standing on its top, Zeffik's shadow darkens it, and the landing
// ring's band shows there in the ring's colour.
TEST_F(OverlayRenderTest, TheShadowAndTheRingShowOnTheTopOfEveryBlockType) {
    files.folders.program = QDir(QCoreApplication::applicationDirPath() + "/../Zeffik3D").absolutePath().toStdString();
    // One block of each type in a row, three cells apart.
    QTemporaryDir folder;
    const std::string level = QDir(folder.path()).filePath("row.txt").toStdString();
    {
        std::ofstream out(level);
        out << "\"every type\"\n";
        for (int type = 0; type <= kLastBlockType; ++type) out << type << "," << 3 * type << ",0,0\n";
    }
    game.loadmap(level);
    ASSERT_EQ(game.blockcount, kLastBlockType + 1);
    lookDown();
    createTarget();
    SceneOverlay& overlay = game.scene->overlay();

    // The summed brightness of the 5 x 5 points round p, 10 apart.
    const auto patch = [&](const QImage& image, glm::vec3 p) {
        int sum = 0;
        for (float dx = -20; dx <= 20; dx += 10)
            for (float dz = -20; dz <= 20; dz += 10) sum += brightness(at(image, p + glm::vec3(dx, 0, dz)));
        return sum;
    };
    const auto farFromRing = [](QRgb c) {
        const QColor ring(255, 219, 77), seen(c);
        return std::abs(seen.red() - ring.red()) + std::abs(seen.green() - ring.green()) +
               std::abs(seen.blue() - ring.blue());
    };
    for (int type = 0; type <= kLastBlockType; ++type) {
        SCOPED_TRACE("block type " + std::to_string(type));
        const float x = float(game.blockx[type]);
        const glm::vec3 top(x, 300, 0);
        stand(top.x, top.y, top.z);
        overlay.shadow = true;
        overlay.marker = false;
        overlays.update(game);
        // The view moved along the row to this block.
        overlay.viewShift = glm::vec3(x, 0, 0);
        const QImage shadowed = drawFrame();
        overlay.shadow = false;
        const QImage bare = drawFrame();
        overlay.marker = true;
        overlay.markerCentre = top;
        overlay.markerRadius = kMarkerRadius;
        overlay.markerStrength = kMarkerStrength;
        const QImage ringed = drawFrame();
        saveScreenshot(shadowed, "overlay_shadow_on_type_" + std::to_string(type));
        saveScreenshot(ringed, "overlay_ring_on_type_" + std::to_string(type));

        ASSERT_GT(patch(bare, top), 25 * 60) << "the top is not in sight";
        EXPECT_LT(patch(shadowed, top), patch(bare, top) * 0.6);
        int shown = 0;
        for (int k = 0; k < 24; ++k) {
            const float a = float(k) * 0.2618f;
            const glm::vec3 p = top + 0.8f * kMarkerRadius * glm::vec3(std::cos(a), 0, std::sin(a));
            if (farFromRing(at(ringed, p)) * 2 < farFromRing(at(bare, p))) ++shown;
        }
        EXPECT_EQ(shown, 24);
    }
}

TEST_F(OverlayRenderTest, FloorLinesRunBetweenTheGridPlacesAndFadeWithDistance) {
    stand(0, 0, -5000);  // his shadow out of sight
    createTarget();
    const QImage floor = frame();
    const QImage none = frameWithout(vbKeyF3);
    saveScreenshot(floor, "overlay_floor");
    EXPECT_EQ(litArea(none).count, 0);

    // Lines at 150 + 300 k, both ways; cells and the blocks' places between.
    for (const glm::vec3 line : {glm::vec3(150, 0, 0), glm::vec3(-150, 0, 300), glm::vec3(450, 0, 300),
                                 glm::vec3(0, 0, 150), glm::vec3(300, 0, -150)})
        EXPECT_GT(brightestNear(floor, line), 60) << line.x << ", " << line.z;
    for (const glm::vec3 place : {glm::vec3(0, 0, 0), glm::vec3(300, 0, 300), glm::vec3(-300, 0, 0)})
        EXPECT_TRUE(isBlack(at(floor, place))) << place.x << ", " << place.z;
    // Faint: well below the brightness of a lit face.
    EXPECT_LT(brightestNear(floor, {150, 0, 0}), 3 * 110);
    // Farther is fainter, and far enough off there is none.
    EXPECT_LT(brightestNear(floor, {150, 0, 3000}), brightestNear(floor, {150, 0, 0}) * 0.8);
    EXPECT_EQ(brightestNear(floor, {150, 0, 7500}), 0);
}

TEST_F(OverlayRenderTest, FacesInFrontCoverTheFloorLines) {
    addBlock(0, 0, 0);
    addBlock(-1, 1, -1);  // sunk to its top: the floor cuts through it
    stand(0, 0, -5000);
    createTarget();
    const QImage floor = frame();
    const QImage none = frameWithout(vbKeyF3);
    saveScreenshot(floor, "overlay_floor_behind_block");

    // The block's front face: the lines behind it do not show through.
    int covered = 0;
    for (float x = -140; x <= 140; x += 10)
        for (float y = 10; y <= 290; y += 10) {
            const glm::vec3 p(x, y, -150);
            EXPECT_EQ(at(floor, p), at(none, p)) << x << ", " << y;
            ++covered;
        }
    EXPECT_GT(covered, 500);
    // Lines beside it still show; so do those over the sunk block's top,
    // which the floor lies on.
    EXPECT_GT(brightestNear(floor, {450, 0, 0}), 60);
    EXPECT_GT(brightestNear(floor, {-450, 0, 300}), 60);
}

}  // namespace
}  // namespace zk::test
