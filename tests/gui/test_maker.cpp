// The level maker as a player meets it in the real game (--edit): blocks
// placed and removed with the keys at a cursor drawn as a wire box, undone
// and done again, a click on a block's face, Ctrl+S writing the level as the
// game reads it, Tab playing the level as it stands and back.
//
// The session ends with Escape (play_session.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QTest>

#include "platform/scene/frame.h"
#include "play_session.h"
#include "world/make/level_maker.h"
#include "world/pass/main_loop.h"
#include "x11_only.h"

namespace zk::test {
namespace {

LevelMaker& maker(PlaySession& s) { return dynamic_cast<LevelMaker&>(s.game()); }

std::string blocksof(const LevelDraft& draft) {
    std::string text;
    for (const LevelRecord& b : draft.blocks())
        text += std::to_string(b.type) + "," + gridvalue(b.x) + "," + gridvalue(b.z) + "," + gridvalue(b.y) + " ";
    return text;
}

std::string readall(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The rules do not run while the player builds, so frames are told by the
// loop's passes.
void waitForMakerFrames(PlaySession& s) {
    auto from = std::make_shared<uint64_t>(0);
    s.waitUntil("the maker's loop draws frames", [&s, from] {
        if (!s.launcher().game() || !s.game().device || !s.game().context()->loop) return false;
        const uint64_t passes = s.game().context()->loop->passnumber();
        if (*from == 0) *from = passes;
        return passes > *from + 2;
    });
}

bool cursorColour(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 140; }

void buildSaveAndPlay(PlaySession& s) {
    waitForMakerFrames(s);
    s.then("a plain block in front of Zeffik, then a win block beyond it, one higher", [&s] {
        EXPECT_EQ(maker(s).cursor(), (Cell{0, 1, 0}));
        s.tap(Qt::Key_1);
        s.tap(Qt::Key_Up);
        s.tap(Qt::Key_PageUp);
        s.tap(Qt::Key_4);
    });
    s.waitUntil("both stand", [&s] { return blocksof(maker(s).draft()) == "1,0,1,0 4,0,2,1 "; });
    s.then("the win block goes, and comes back with Ctrl+Z", [&s] {
        EXPECT_EQ(s.game().blockcount, 2);
        s.tap(Qt::Key_Delete);
    });
    s.waitUntil("it is gone", [&s] { return s.game().blockcount == 1; });
    s.then("undo", [&s] { s.tap(Qt::Key_Z, Qt::ControlModifier); });
    s.waitUntil("it is back", [&s] { return blocksof(maker(s).draft()) == "1,0,1,0 4,0,2,1 "; });
    s.then("redo and undo again", [&s] {
        s.tap(Qt::Key_Y, Qt::ControlModifier);
        s.tap(Qt::Key_Z, Qt::ControlModifier);
    });
    s.waitUntil("the level as before",
                [&s] { return blocksof(maker(s).draft()) == "1,0,1,0 4,0,2,1 " && s.game().blockcount == 2; });
    waitForMakerFrames(s);
    s.then("the cursor is drawn as a wire box round its cell", [&s] {
        // Wayland gives a client no picture of its own window.
        if (!onX11()) return;
        const QImage shot = s.shown();
        saveShot(shot, "maker_building");
        const QPointF corner = s.onScreen({150, 600, 750});
        const QRect near(int(corner.x()) - 6, int(corner.y()) - 6, 12, 12);
        EXPECT_GT(shareOf(shot, near, cursorColour), 0.0) << corner.x() << "," << corner.y();
    });
    s.then("a click on the near face of the plain block puts the cursor in front of it", [&s] {
        const QPointF face = s.onScreen({0, 150, 150});
        QTest::mouseClick(s.surface(), Qt::LeftButton, Qt::NoModifier, face.toPoint());
    });
    s.waitUntil("the cursor is there", [&s] { return maker(s).cursor() == (Cell{0, 0, 0}); });
    s.waitUntil(
        "the solver says it can be won",
        [&s] {
            for (const ScreenCaption& c : s.game().scene->overlay().text.captions)
                if (c.text.rfind("Can be won in ", 0) == 0) return true;
            return false;
        },
        60000);
    s.then("save", [&s] { s.tap(Qt::Key_S, Qt::ControlModifier); });
    s.waitUntil("the level is written", [&s] { return !maker(s).draft().changed(); });
    s.then("as the game reads it", [&s] {
        EXPECT_EQ(readall(s.folder() / "mine.txt"), "\"\"\n1,0,1,0\n4,0,2,1\n");
        s.tap(Qt::Key_Tab);
    });
    s.waitUntil("the level plays", [&s] { return maker(s).playing() && s.game().scene->overlay().boxes.empty(); });
    s.waitForFirstFrames();
    s.then("Zeffik jumps onto it", [&s] {
        saveShot(s.shown(), "maker_playing");
        s.press(Qt::Key_Space);
    });
    s.waitUntil("he is up", [&s] { return s.playerPosition().y > 100; });
    s.then("Tab goes back to the maker", [&s] {
        s.release(Qt::Key_Space);
        s.tap(Qt::Key_Tab);
    });
    s.waitUntil("at the same cursor, Zeffik at his start", [&s] {
        return !maker(s).playing() && !s.game().scene->overlay().boxes.empty() && s.playerPosition().y == 0;
    });
    s.then("with the same cursor", [&s] { EXPECT_EQ(maker(s).cursor(), (Cell{0, 0, 0})); });
}

TEST(Maker, BuildsSavesAndPlaysALevel) {
    PlaySession session({});
    buildSaveAndPlay(session);
    session.edit("mine.txt");
}

}  // namespace
}  // namespace zk::test
