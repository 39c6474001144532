// The overlays in the real game as a player meets them: the floor's plane and
// lines, Zeffik's shadow on the block he stands on, F2 and F3 switching
// them off, and F4's following view keeping him in the visible part of the
// window on a long walk to the right, which the written camera does not.
//
// Each game runs in a process of its own and ends with Escape (play_session.h).

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include <QTest>

#include <glm/geometric.hpp>

#include "platform/scene/frame.h"
#include "play_session.h"
#include "world/view/overlays.h"
#include "x11_only.h"

namespace zk::test {
namespace {


void playLevel(const std::string& text, const std::function<void(PlaySession&)>& script) {
    PlaySession session({{"level.txt", text}});
    script(session);
    session.play("level.txt");
}

glm::vec3 vec(const D3DVECTOR& v) { return {v.x, v.y, v.z}; }

bool isDrawn(QColor c) { return c.red() > 8 || c.green() > 8 || c.blue() > 8; }

int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

// The part of the window below the ground line at the start, where only the
// floor is drawn.
const QRect kBelowTheGroundLine(0, 340, 643, 246);

// What the player sees of the window.
const QRect kVisible(0, 0, 643, 586);

template <typename T>
std::shared_ptr<T> kept(T value = {}) {
    return std::make_shared<T>(value);
}

void waitForAFrame(PlaySession& s, const std::string& what) {
    auto tick = kept<int32_t>();
    s.then("note the clock", [&s, tick] { *tick = s.game().lasttick; });
    s.waitUntil(what, [&s, tick] { return s.game().lasttick != *tick; });
}

// ---------------------------------------------------------------------------
// The floor

void lookAtTheFloor(PlaySession& s) {
    s.waitForFirstFrames();
    // Only the floor: the ring where a jump would land lies on it too.
    s.switchOff(Qt::Key_F5);
    s.then("the floor below the ground line", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_floor");
        // Faint lines on black: most of it stays black, nothing is bright.
        EXPECT_GT(shareOf(shown, kBelowTheGroundLine, isDrawn), 0.01);
        EXPECT_LT(shareOf(shown, kBelowTheGroundLine, isDrawn), 0.3);
        EXPECT_EQ(shareOf(shown, kBelowTheGroundLine, [](QColor c) { return c.value() > 120; }), 0.0);
        // A line runs under Zeffik's feet across the picture, z = 150,
        // brighter than the middle of the cells beside it, which the pool of
        // light round his feet lights beside his shadow and no farther.
        const QPointF line = s.onScreen({-600, 0, 150});
        const QPointF cell = s.onScreen({-600, 0, 0});
        const auto brightest = [&](QPointF at) {
            int best = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    best = std::max(best, brightness(shown.pixel(int(at.x()) + dx, int(at.y()) + dy)));
            return best;
        };
        EXPECT_EQ(brightest(cell), 0);
        EXPECT_GT(brightest(s.onScreen({200, 0, -60})), 40);
        EXPECT_GT(brightest(line), brightest(cell) + 30);
        // The floor reaches far past him, fading toward the horizon: the
        // lines 1200 and 1500 behind him, and the ones 600 and 1500 to
        // either side of him, run on behind him.
        for (const glm::vec3 point : {glm::vec3(-450, 0, 1350), glm::vec3(450, 0, 1350), glm::vec3(-450, 0, 1650),
                                      glm::vec3(-750, 0, 1000), glm::vec3(750, 0, 1000), glm::vec3(-1350, 0, 1200)}) {
            const QPoint at = s.onScreen(point).toPoint();
            EXPECT_GT(shareOf(shown, QRect(at.x() - 3, at.y() - 3, 7, 7), isDrawn), 0.05)
                << "no floor at " << point.x << ", " << point.z << " (" << at.x() << ", " << at.y() << ")";
        }
    });
    s.switchOff(Qt::Key_F3);
    s.then("F3 took it away", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_floor_off");
        EXPECT_EQ(shareOf(shown, kBelowTheGroundLine, isDrawn), 0.0);
    });
    s.then("F3 again", [&s] { s.tap(Qt::Key_F3); });
    waitForAFrame(s, "a frame");
    s.waitUntil("the floor is back", [&s] { return shareOf(s.shown(), kBelowTheGroundLine, isDrawn) > 0.01; });
}

TEST(PlayOverlays, TheFloorShowsItsLinesOnTheBlackAndF3SwitchesIt) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    playLevel("Behind\n3,0,-10,0\n", lookAtTheFloor);
}

// ---------------------------------------------------------------------------
// The shadow on a block top

// Points of the block top just in front of Zeffik's feet (toward the camera,
// so below his feet in the picture, where his figure does not cover them),
// and how bright they are shown. From the written camera, nearly level with
// the top, it is a band a few pixels high.
int brightnessInFront(PlaySession& s, const QImage& image) {
    const glm::vec3 feet = vec(s.playerPosition());
    int sum = 0;
    for (float dx = -30; dx <= 30; dx += 10)
        for (float dz = -60; dz <= -30; dz += 10) {
            const QPoint p = s.onScreen(feet + glm::vec3(dx, 0, dz)).toPoint();
            sum += brightness(image.pixel(p));
        }
    return sum;
}

// The grass block stands right in front of the start, as in the landing test:
// its top at 300, its footprint from z 20 to 580. The game's clock is the
// script's, so he lands and stops at the same place however fast the frames
// come.
void shadowOnTheBlock(PlaySession& s) {
    s.stepTheClock(10);
    s.waitForFirstFrames();
    s.then("hold Space", [&s] { s.press(Qt::Key_Space); });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("Zeffik stands on the block",
                [&s] { return s.game().playerstate == walking && s.playerPosition().y == 300.0f; });
    // He lands near the far side of the footprint, which reaches past the
    // box; walking back brings him over the middle of its top.
    s.then("hold Down", [&s] { s.press(Qt::Key_Down); });
    s.waitUntil("Zeffik is over the middle of the top", [&s] { return s.playerPosition().z < 320; });
    s.then("release Down", [&s] {
        s.release(Qt::Key_Down);
        EXPECT_EQ(s.playerPosition().y, 300.0f);
    });
    waitForAFrame(s, "a frame of him standing");
    auto lit = kept<int>();
    s.then("his shadow lies in front of his feet", [&s] {
        const SceneOverlay& overlay = s.game().scene->overlay();
        EXPECT_EQ(overlay.shadowCentre, vec(s.playerPosition()));
        const QImage shown = s.shown();
        saveShot(shown, "play_shadow_on_block");
        const QPoint feet = s.onScreen(vec(s.playerPosition())).toPoint();
        saveShot(shown.copy(feet.x() - 60, feet.y() - 20, 120, 40).scaled(720, 240), "play_shadow_on_block_zoomed");
    });
    s.switchOff(Qt::Key_F2);
    s.then("without it the top is brighter there", [&s, lit] {
        const QImage shown = s.shown();
        saveShot(shown, "play_shadow_off");
        const QPoint feet = s.onScreen(vec(s.playerPosition())).toPoint();
        saveShot(shown.copy(feet.x() - 60, feet.y() - 20, 120, 40).scaled(720, 240), "play_shadow_off_zoomed");
        *lit = brightnessInFront(s, shown);
        s.tap(Qt::Key_F2);
    });
    waitForAFrame(s, "a frame with the shadow again");
    s.then("compare", [&s, lit] {
        const QImage shown = s.shown();
        EXPECT_TRUE(s.game().scene->overlay().shadow);
        EXPECT_GT(*lit, 0);
        // At least a fifth darker: from the written camera the top is a thin
        // band.
        EXPECT_LT(brightnessInFront(s, shown), *lit * 0.8) << *lit;
    });
}

TEST(PlayOverlays, ZeffiksShadowLiesOnTheBlockHeStandsOnAndF2SwitchesIt) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    playLevel("On top\n1,0,1,0\n", shadowOnTheBlock);
}

// ---------------------------------------------------------------------------
// Following

struct Following {
    const char* name;
    bool on;
};

void PrintTo(const Following& f, std::ostream* out) { *out << f.name; }

// Where Zeffik's figure is in the picture: the rectangle above his feet.
QRect figureAt(PlaySession& s) {
    const QPointF feet = s.onScreen(vec(s.playerPosition()));
    return QRect(int(feet.x()) - 10, int(feet.y()) - 45, 20, 45);
}

// He turns right, to face +x, and walks 1500 units; the floor is off so that
// every drawn pixel is his.
void walkFarToTheRight(PlaySession& s, bool follow) {
    s.waitForFirstFrames();
    s.switchOff(Qt::Key_F3);
    if (follow) {
        // The key table has F4 as it has every key; no rule reads it.
        s.then("F4", [&s] {
            s.press(Qt::Key_F4);
            EXPECT_EQ(s.game().keystate[vbKeyF4], -1);
            s.release(Qt::Key_F4);
            EXPECT_EQ(s.game().keystate[vbKeyF4], 0);
        });
        s.waitUntil("following is on", [&s] { return s.game().scene->overlay().follow; });
    }
    s.then("hold Right", [&s] { s.press(Qt::Key_Right); });
    s.waitUntil("Zeffik faces right", [&s] {
        D3DVECTOR direction, up;
        s.game().player->GetOrientation(s.game().world.get(), direction, up);
        return direction.x > 0.999f;
    });
    s.then("release Right, hold Up", [&s] {
        s.release(Qt::Key_Right);
        s.press(Qt::Key_Up);
    });
    s.waitUntil("Zeffik has walked 1500 to the right", [&s, follow] {
        // With following on he never leaves the visible part on the way.
        if (follow) {
            EXPECT_TRUE(kVisible.contains(s.onScreen(vec(s.playerPosition())).toPoint()));
        }
        return s.playerPosition().x > 1500;
    });
    s.then("release Up", [&s] { s.release(Qt::Key_Up); });
    auto tick = kept<int32_t>();
    s.then("note the clock", [&s, tick] { *tick = s.game().lasttick; });
    s.waitUntil("half a second later", [&s, tick] { return s.game().lasttick > *tick + 500; });
    s.then("where Zeffik is shown", [&s, follow] {
        const QImage shown = s.shown();
        saveShot(shown, follow ? "play_follow_on" : "play_follow_off");
        const QPointF feet = s.onScreen(vec(s.playerPosition()));
        if (follow) {
            EXPECT_TRUE(kVisible.contains(feet.toPoint())) << feet.x() << ", " << feet.y();
            EXPECT_GT(shareOf(shown, figureAt(s), isDrawn), 0.3);
            // The view settled where it began: he stands where he started in
            // the picture, about the middle of the image.
            EXPECT_NEAR(feet.x(), 400, 8);
            EXPECT_NEAR(feet.y(), 300, 8);
        } else {
            EXPECT_GT(feet.x(), 643);
            EXPECT_EQ(shareOf(shown, kVisible, isDrawn), 0.0);
        }
        EXPECT_EQ(s.game().scene->overlay().follow, follow);
    });
    if (!follow) return;
    auto camera = kept<glm::vec3>();
    s.then("F4 again", [&s, camera] {
        *camera = vec(s.cameraPosition());
        s.tap(Qt::Key_F4);
    });
    s.waitUntil("the view from behind", [&s] { return s.game().scene->overlay().behind; });
    waitForAFrame(s, "a frame from behind");
    s.then("Zeffik is in sight from behind", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_behind");
        EXPECT_TRUE(kVisible.contains(s.onScreen(vec(s.playerPosition())).toPoint()));
        EXPECT_GT(shareOf(shown, figureAt(s), isDrawn), 0.2);
    });
    s.then("F4 a third time", [&s] { s.tap(Qt::Key_F4); });
    s.waitUntil("the view is the camera frame's pose", [&s] {
        const SceneOverlay& overlay = s.game().scene->overlay();
        return !overlay.behind && !overlay.follow && !overlay.posed && overlay.viewShift == glm::vec3(0);
    });
    waitForAFrame(s, "a frame from there");
    // Without the caption F4 put up.
    s.hideWords();
    s.then("Zeffik is out of sight", [&s, camera] {
        const QImage shown = s.shown();
        saveShot(shown, "play_follow_ended");
        EXPECT_EQ(vec(s.cameraPosition()), *camera);
        EXPECT_GT(s.onScreen(vec(s.playerPosition())).x(), 643);
        EXPECT_EQ(shareOf(shown, kVisible, isDrawn), 0.0);
    });
}

// ---------------------------------------------------------------------------
// The view from behind and the landing ring

// How many points of the ring's bright band show in its colour.
int ringPointsShown(PlaySession& s, const QImage& image) {
    const SceneOverlay& overlay = s.game().scene->overlay();
    int shown = 0;
    for (int k = 0; k < 24; ++k) {
        const float a = float(k) * 0.2618f;
        const glm::vec3 p = overlay.markerCentre + 0.8f * overlay.markerRadius * glm::vec3(std::cos(a), 0, std::sin(a));
        const QColor c(image.pixel(s.onScreen(p).toPoint()));
        if (c.red() > 150 && c.green() > 110 && c.blue() < 120 && c.red() > c.blue() + 80) ++shown;
    }
    return shown;
}

// From behind him: the faint ring before the jump, the
// bright one mid-jump on the grass top he lands on.
void ringFromBehind(PlaySession& s) {
    s.waitForFirstFrames();
    s.then("F4", [&s] { s.tap(Qt::Key_F4); });
    s.waitUntil("the following view", [&s] { return s.game().scene->overlay().follow; });
    s.then("F4 again", [&s] { s.tap(Qt::Key_F4); });
    s.waitUntil("the view from behind", [&s] { return s.game().scene->overlay().behind; });
    waitForAFrame(s, "a frame from behind");
    waitForAFrame(s, "another");
    s.then("the faint ring ahead of him", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_behind_standing");
        const SceneOverlay& overlay = s.game().scene->overlay();
        EXPECT_EQ(overlay.markerStrength, kAimStrength);
        EXPECT_TRUE(kVisible.contains(s.onScreen(overlay.markerCentre).toPoint()));
        s.press(Qt::Key_Space);
    });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("the top of the jump", [&s] { return s.game().vspeed >= -2.0f; });
    auto ring = kept<glm::vec3>();
    s.then("the ring where he will land", [&s, ring] {
        const QImage shown = s.shown();
        saveShot(shown, "play_behind_mid_jump");
        const SceneOverlay& overlay = s.game().scene->overlay();
        EXPECT_EQ(overlay.markerStrength, kMarkerStrength);
        EXPECT_EQ(overlay.markerCentre.y, 300.0f);  // the grass top
        EXPECT_GE(ringPointsShown(s, shown), 8);
        EXPECT_TRUE(kVisible.contains(s.onScreen(vec(s.playerPosition())).toPoint()));
        *ring = overlay.markerCentre;
    });
    s.waitUntil("he lands", [&s] { return s.game().playerstate == landing; });
    // The ring was looked ahead at the frames' mean period; the frames of a
    // real screen vary by a millisecond or so around it, and each millisecond
    // carries him one unit on.
    s.then("where the ring was", [&s, ring] {
        const glm::vec3 landed = vec(s.playerPosition());
        EXPECT_EQ(landed.y, ring->y);
        EXPECT_LT(glm::distance(landed, *ring), 25.0f);
        std::printf("the ring mid-jump lay %g from where he landed\n", double(glm::distance(landed, *ring)));
    });
}

TEST(PlayOverlays, FromBehindTheRingShowsWhereHeLands) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    // Grass two cells ahead, a stone step and a wall beyond.
    playLevel("Ahead\n1,0,2,0\n1,0,3,0\n3,0,4,1\n3,-1,4,1\n3,1,4,1\n3,0,5,2\n", ringFromBehind);
}

// From behind him with a stone wall between the view and him: the wall is
// drawn see-through and he shows through it in his own colours, where a
// solid grey wall would show none; the wall itself still shows, fainter.
bool isZeffiksColour(QColor c) { return c.hsvSaturationF() > 0.45 && c.valueF() > 0.25; }

void seeThroughTheWall(PlaySession& s) {
    s.waitForFirstFrames();
    s.switchOff(Qt::Key_F5);
    s.then("F4", [&s] { s.tap(Qt::Key_F4); });
    s.waitUntil("the following view", [&s] { return s.game().scene->overlay().follow; });
    s.then("F4 again", [&s] { s.tap(Qt::Key_F4); });
    s.waitUntil("the view from behind", [&s] { return s.game().scene->overlay().behind; });
    s.waitUntil("the wall faded out", [&s] {
        const SceneOverlay& overlay = s.game().scene->overlay();
        return !overlay.faded.empty() &&
               std::all_of(overlay.faded.begin(), overlay.faded.end(),
                           [](const FadedFrame& f) { return f.opacity < kFadedOpacity + 0.02f; });
    });
    waitForAFrame(s, "a frame drawn so");
    s.then("Zeffik through the wall", [&s] {
        const QImage shown = s.shown();
        saveShot(shown, "play_behind_through_a_wall");
        const SceneOverlay& overlay = s.game().scene->overlay();
        const glm::vec3 eye(overlay.pose[3]), feet = vec(s.playerPosition());
        // The wall stands between: the eye behind it, he in front of it.
        EXPECT_LT(eye.z, -750.0f);
        EXPECT_GT(feet.z, -450.0f);
        const QPointF middle = s.onScreen(feet + glm::vec3(0, kZeffikMiddle, 0));
        const QRect him(middle.toPoint() - QPoint(25, 40), QSize(50, 80));
        EXPECT_GT(shareOf(shown, him, isZeffiksColour), 0.05) << "Zeffik does not show through the wall";
        // Beside him, the faded wall: grey, and fainter than a solid one.
        const QPointF wall = s.onScreen({-300, 700, -450});
        const QColor c = meanColour(shown, QRect(wall.toPoint() - QPoint(10, 10), QSize(20, 20)));
        EXPECT_GT(c.value(), 10);
        EXPECT_LT(c.hsvSaturationF(), 0.3);
    });
}

TEST(PlayOverlays, FromBehindAWallBetweenIsSeeThrough) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    // A stone wall three blocks high right behind him, three wide.
    playLevel("Wall\n3,-1,-2,0\n3,0,-2,0\n3,1,-2,0\n3,-1,-2,1\n3,0,-2,1\n3,1,-2,1\n3,-1,-2,2\n3,0,-2,2\n3,1,-2,2\n",
              seeThroughTheWall);
}

class FollowingView : public ::testing::TestWithParam<Following> {};

TEST_P(FollowingView, ALongWalkToTheRight) {
    ZK_SKIP_UNLESS_X11(kNoScreenGrabs);
    const bool on = GetParam().on;
    playLevel("Behind\n3,0,-10,0\n", [on](PlaySession& s) { walkFarToTheRight(s, on); });
}

INSTANTIATE_TEST_SUITE_P(Overlays, FollowingView,
                         ::testing::Values(Following{"following", true}, Following{"written_camera", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test
