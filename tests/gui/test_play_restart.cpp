// R as a player meets it in the real game: after landing on the win block and
// closing "You Win", R puts Zeffik back at the start of the level with the
// camera where it began and the level's hint shown again; the game plays on
// from there.
//
// Each game runs in a process of its own and ends with Escape (play_session.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "platform/scene/frame.h"
#include "play_session.h"

namespace zk::test {
namespace {

// The win block right in front of the start, as in the landing test.
void winThenStartAgain(PlaySession& s) {
    s.waitForFirstFrames();
    auto camera = std::make_shared<D3DVECTOR>();
    s.then("turn the camera, then jump", [&s, camera] {
        *camera = s.cameraPosition();
        QWindow* w = s.surface();
        QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(200, 300));
        QTest::mouseMove(w, QPoint(260, 300));
        QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, QPoint(260, 300));
        s.press(Qt::Key_Space);
    });
    s.waitUntil("Zeffik takes off", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("the message box", messageBoxUp);
    s.then("close it", [&s] {
        EXPECT_EQ(s.playerPosition().y, 300.0f);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    s.waitUntil("it is gone", [] { return !messageBoxUp(); });
    auto scene = std::make_shared<const IDirect3DRMFrame*>();
    s.then("R", [&s, scene, camera] {
        *scene = s.game().scene.get();
        EXPECT_NE(s.cameraPosition().x, camera->x);
        s.tap(Qt::Key_R);
    });
    s.waitUntil("the level has started again", [&s, scene] { return s.game().scene.get() != *scene; });
    s.waitForFirstFrames();
    s.then("Zeffik and the camera are where a level starts", [&s, camera] {
        const D3DVECTOR at = s.playerPosition(), eye = s.cameraPosition();
        EXPECT_EQ(at.x, 0.0f);
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_EQ(at.z, 0.0f);
        EXPECT_EQ(eye.x, camera->x);
        EXPECT_EQ(eye.y, camera->y);
        EXPECT_EQ(eye.z, camera->z);
        EXPECT_EQ(s.game().playerstate, walking);
        EXPECT_EQ(s.game().blockcount, 1);
        EXPECT_TRUE(hasCaption(s, "Jump onto the gold block"));
        EXPECT_TRUE(hasCaption(s, "F1 keys"));
        saveShot(s.shown(), "play_restarted");
        s.press(Qt::Key_Space);
    });
    s.waitUntil("he jumps again", [&s] { return s.game().playerstate == airborne; });
    s.then("release Space", [&s] { s.release(Qt::Key_Space); });
    s.waitUntil("and wins again", messageBoxUp);
    s.then("close it", [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    s.waitUntil("it is gone", [] { return !messageBoxUp(); });
}

TEST(PlayRestart, RightAfterYouWinRStartsTheLevelAgain) {
    PlaySession session({LevelFile{"level.txt", "Jump onto the gold block\n4,0,1,0\n"}});
    winThenStartAgain(session);
    session.play("level.txt");
}

}  // namespace
}  // namespace zk::test
