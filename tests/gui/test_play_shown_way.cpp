// V in the real game: a second Zeffik, drawn see-through with the player's
// model, walks the way to win on level 1 while the player stands; V again
// takes him away.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/frame.h"
#include "play_session.h"

namespace zk::test {
namespace {

// After the quoted title, each line gives a block's kind, column, row and height, so 4,2,4,0 is
// the gold block two columns aside and four rows ahead.
const char* const kFirstSteps =
    "\"First steps\"\n1,-1,1,0\n1,-1,2,0\n1,-1,3,0\n1,-1,4,0\n1,-1,5,0\n3,0,6,0\n3,1,6,0\n3,2,6,0\n3,3,6,0\n4,2,4,0\n";

// The copy's place, as the overlay holds it.
glm::vec3 copyat(const frmZeffik& game) {
    // front() needs a copy to be there, so callers first wait until the list holds one.
    const glm::mat4& at = game.scene->overlay().copies.front().toWorld;
    return {at[3].x, at[3].y, at[3].z};
}

TEST(PlayShownWay, ASecondZeffikWalksTheWaySeeThroughAndVHidesHim) {
    PlaySession s(std::vector<LevelFile>{{"level.txt", kFirstSteps}});
    // Shared between steps: the one that sees the copy fills both, the one after V compares
    // against them.
    auto where = std::make_shared<QPointF>();
    auto shownColour = std::make_shared<QColor>();
    s.waitForFirstFrames();
    s.hideWords();
    s.then("V", [&s] { s.tap(Qt::Key_V); });
    s.waitUntil("the second Zeffik a block away from the player", [&s] {
        const auto& copies = s.game().scene->overlay().copies;
        if (copies.size() != 1) return false;
        const D3DVECTOR player = s.playerPosition();
        const glm::vec3 second = copyat(s.game());
        // Height is left out, so a jump alone does not count: 300 aside and 300 ahead gives about
        // 424 and passes.
        return std::hypot(second.x - player.x, second.z - player.z) > 400.0f;
    });
    s.then("the second Zeffik drawn", [&s, where, shownColour] {
        const QImage drawn = s.drawn();
        saveShot(drawn, "play_shown_way");
        EXPECT_LT(s.game().scene->overlay().copies.front().opacity, 1.0f);
        *where = s.onScreen(copyat(s.game()) + glm::vec3(0, 150, 0));
        const QRect middle(int(where->x()) - 6, int(where->y()) - 6, 12, 12);
        // A failure leaves this step before any pixel outside the image is read, and before V is
        // tapped.
        ASSERT_TRUE(drawn.rect().contains(middle));
        *shownColour = meanColour(drawn, middle);
        s.tap(Qt::Key_V);
    });
    s.waitUntil("V hid him", [&s] { return s.game().scene->overlay().copies.empty(); });
    s.hideWords();
    s.then("nothing drawn where he stood", [&s, where, shownColour] {
        const QImage drawn = s.drawn();
        saveShot(drawn, "play_shown_way_hidden");
        // The saved point is used because the copy, and with it its place, is gone by now.
        const QRect middle(int(where->x()) - 6, int(where->y()) - 6, 12, 12);
        const QColor hidden = meanColour(drawn, middle);
        // Summed over the channels: differences of 10, 5 and 10 make 25 and pass, while exactly 20
        // fails.
        const int change = std::abs(hidden.red() - shownColour->red()) +
                           std::abs(hidden.green() - shownColour->green()) +
                           std::abs(hidden.blue() - shownColour->blue());
        EXPECT_GT(change, 20) << "the see-through Zeffik changed the picture where he stood";
    });
    s.play("level.txt");
}

}  // namespace
}  // namespace zk::test
