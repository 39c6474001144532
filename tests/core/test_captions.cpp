// The words over the picture, a frame at a time without a screen: captions
// held and faded by the game's clock, one to a place; F1 showing and hiding
// the panel of keys; each switch confirming what it has put on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/keys/key_table.h"
#include "platform/window/key_presses.h"
#include "world/run/best_times.h"
#include "world/run/pass_hooks.h"
#include "world/run/run_recorder.h"
#include "world/view/overlays.h"
#include "world/words/captions.h"
#include "world/words/on_screen_help.h"
#include "world/words/sunk_caption.h"

namespace zk::test {
namespace {

class CaptionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startoverlays(game);
    }
    // The clock moves on by ms, then one frame of the overlays and the words.
    void step(int32_t ms) {
        ticks += ms;
        overlays.update(game);
        help.update(game, recorder.shown());
    }
    SceneOverlay& overlay() { return game.scene->overlay(); }
    std::vector<ScreenCaption>& captions() { return overlay().text.captions; }
    const ScreenCaption* inRow(int row) {
        const auto it =
            std::find_if(captions().begin(), captions().end(), [row](const ScreenCaption& c) { return c.row == row; });
        return it == captions().end() ? nullptr : &*it;
    }

    Overlays overlays{game};
    OnScreenHelp help{game};
    // A recorder that records no run: the timer shows nothing.
    PassHooks hooks;
    BestTimes besttimes{files};
    RunRecorder recorder{files, besttimes, hooks};
};

TEST_F(CaptionsTest, ACaptionHoldsThenFadesOutAndGoes) {
    struct Case {
        int32_t age;
        float opacity;  // < 0: gone
    };
    const Case cases[] = {{0, 1.0f}, {1000, 1.0f}, {1150, 0.75f}, {1300, 0.5f}, {1599, 1.0f / 600}, {1600, -1}};
    for (const Case& c : cases) {
        captions().clear();
        showcaption(game.clock, overlay(), kSwitchRow, "Floor off", 1000, CaptionAlign::Centre, 600);
        ticks += c.age;
        fadecaptions(game.clock, overlay());
        SCOPED_TRACE(c.age);
        if (c.opacity < 0) {
            EXPECT_TRUE(captions().empty());
        } else {
            ASSERT_EQ(captions().size(), 1u);
            EXPECT_NEAR(captions()[0].opacity, c.opacity, 1e-4);
        }
    }
}

TEST_F(CaptionsTest, ANewCaptionTakesThePlaceOfTheOneInItsRowAndColumnOnly) {
    showcaption(game.clock, overlay(), kHintRow, "Hint", kCaptionStays);
    showcaption(game.clock, overlay(), kSwitchRow, "Shadow off");
    showcaption(game.clock, overlay(), kSwitchRow, "Timer", kCaptionStays, CaptionAlign::Right);
    ticks += 300;
    showcaption(game.clock, overlay(), kSwitchRow, "Shadow on");
    ASSERT_EQ(captions().size(), 3u);
    EXPECT_EQ(inRow(kHintRow)->text, "Hint");
    // The replacement starts its own time afresh.
    ticks += kSwitchCaptionMs;
    fadecaptions(game.clock, overlay());
    EXPECT_EQ(captions().size(), 3u);
    ticks += 10 * 60 * 1000;
    fadecaptions(game.clock, overlay());
    ASSERT_EQ(captions().size(), 2u);
    hidecaption(overlay(), kSwitchRow, CaptionAlign::Right);
    ASSERT_EQ(captions().size(), 1u);
    EXPECT_EQ(captions()[0].text, "Hint");
    EXPECT_EQ(captions()[0].opacity, 1.0f);
}

// The panel names the keys the player plays with.
TEST_F(CaptionsTest, ThePanelOfKeysShowsThePlayersKeys) {
    ASSERT_EQ(toolkit.playerkeys().remap(KeyAction::jump, vbKeyA + ('J' - 'A')), std::nullopt);
    ASSERT_EQ(toolkit.playerkeys().remap(KeyAction::walkForward, vbKeyA + ('W' - 'A')), std::nullopt);
    step(0);
    toolkit.presses().count(vbKeyF1);
    step(16);
    std::vector<std::string> keys;
    for (const auto& row : overlay().text.panel.rows) keys.push_back(row[0]);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "J"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "W, Down"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Left, Right"), keys.end()) << "a row not remapped keeps its words";
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "Space"), keys.end());
}

TEST_F(CaptionsTest, EachPressOfF1ShowsOrHidesThePanelOfEveryKey) {
    step(0);
    EXPECT_FALSE(overlay().text.panel.shown);
    toolkit.presses().count(vbKeyF1);
    step(16);
    const ScreenPanel& panel = overlay().text.panel;
    EXPECT_TRUE(panel.shown);
    ASSERT_EQ(panel.rows.size(), std::size(kKeyTable));
    const auto padFor = [&](const std::string& key) -> std::string {
        for (const auto& row : panel.rows)
            if (row[0] == key) return row[1];
        return "not listed";
    };
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "T", "F11"}) EXPECT_EQ(padFor(key), "") << key;
    EXPECT_EQ(padFor("Space"), "A");
    EXPECT_EQ(padFor("Shift"), "X");
    EXPECT_EQ(padFor("R"), "Start");
    EXPECT_EQ(padFor("Escape"), "Back");
    // Twice within one frame: hidden and shown again.
    toolkit.presses().count(vbKeyF1);
    toolkit.presses().count(vbKeyF1);
    step(16);
    EXPECT_TRUE(panel.shown);
    toolkit.presses().count(vbKeyF1);
    step(16);
    EXPECT_FALSE(panel.shown);
    // F1 is a key like any other to the game: the handlers never saw it here,
    // and no rule reads it.
    EXPECT_EQ(game.keystate[vbKeyF1], 0);
}

TEST_F(CaptionsTest, EverySwitchSaysWhatItHasPutOn) {
    struct Case {
        int16_t key;
        const char* says;
    };
    const Case cases[] = {
        {vbKeyF2, "Shadow off"},
        {vbKeyF2, "Shadow on"},
        {vbKeyF3, "Floor off"},
        {vbKeyF3, "Floor on"},
        {vbKeyF4, "View following Zeffik"},
        {vbKeyF4, "View from behind"},
        {vbKeyF4, "Written camera"},
        {vbKeyF5, "Jump marker off"},
        {vbKeyF5, "Jump marker on"},
    };
    step(0);
    // The start says nothing.
    EXPECT_EQ(inRow(kSwitchRow), nullptr);
    for (const Case& c : cases) {
        toolkit.presses().count(c.key);
        step(16);
        ASSERT_NE(inRow(kSwitchRow), nullptr) << c.says;
        EXPECT_EQ(inRow(kSwitchRow)->text, c.says);
        EXPECT_EQ(captions().size(), 1u);
    }
    // Pressed twice between two frames nothing changed, so nothing is said;
    // the last word fades away.
    toolkit.presses().count(vbKeyF2);
    toolkit.presses().count(vbKeyF2);
    step(16);
    EXPECT_EQ(inRow(kSwitchRow)->text, "Jump marker on");
    step(int32_t(kSwitchCaptionMs + kCaptionFadeMs));
    EXPECT_TRUE(captions().empty());
}

TEST_F(CaptionsTest, NothingOfTheGameChangesWhileTheWordsComeAndGo) {
    addBlock(1, 0, 1, 0);
    place(120, 300, 410);
    const D3DVECTOR camera = game.camera->GetPosition(game.world.get());
    step(0);
    for (const int16_t key : {vbKeyF1, vbKeyF2, vbKeyF3, vbKeyF1}) {
        toolkit.presses().count(key);
        step(16);
    }
    showcaption(game.clock, overlay(), kHintRow, "A hint", kHintCaptionMs);
    step(int32_t(kHintCaptionMs + kCaptionFadeMs));
    const D3DVECTOR at = game.player->GetPosition(game.world.get());
    EXPECT_EQ(at.x, 120);
    EXPECT_EQ(at.y, 300);
    EXPECT_EQ(at.z, 410);
    const D3DVECTOR cameraNow = game.camera->GetPosition(game.world.get());
    EXPECT_EQ(cameraNow.x, camera.x);
    EXPECT_EQ(cameraNow.y, camera.y);
    EXPECT_EQ(cameraNow.z, camera.z);
    EXPECT_EQ(game.playerstate, walking);
    EXPECT_EQ(game.lasttick, 0);
    for (int k = 0; k <= kLastKey; ++k) EXPECT_EQ(game.keystate[k], 0) << k;
}

// Standing sunk in a block, a caption says how he gets out, as the rules run
// ahead on a copy of him find it; once he is out it goes.
struct Sunk {
    const char* name;
    std::vector<std::array<int16_t, 2>> blocks;  // grid z and height, at x 0
    glm::vec3 at;
    WayOut way;
};

class SunkCaptionTest : public CaptionsTest, public ::testing::WithParamInterface<Sunk> {};

TEST_P(SunkCaptionTest, SaysHowHeGetsOut) {
    for (const auto& b : GetParam().blocks) addBlock(1, 0, b[0], b[1]);
    const glm::vec3 at = GetParam().at;
    place(at.x, at.y, at.z);
    step(0);
    step(16);
    const WayOut way = GetParam().way;
    const ScreenCaption* caption = inRow(kSunkRow);
    if (way == WayOut::notsunk) {
        EXPECT_EQ(caption, nullptr);
        return;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, wayoutcaption(way));
    // Still there a long while later, standing so.
    for (int i = 0; i < 600; ++i) step(16);
    ASSERT_NE(inRow(kSunkRow), nullptr);
    EXPECT_EQ(inRow(kSunkRow)->opacity, 1.0f);
    // Where the caption says a jump gets him out, it does, and the caption goes.
    if (way == WayOut::restart) return;
    if (way == WayOut::turnedjump) {
        // Turned round, the caption says Space alone.
        game.player->AddRotation(D3DRMCOMBINE_BEFORE, 0, 1, 0, 3.14159265f);
        step(16);
        ASSERT_NE(inRow(kSunkRow), nullptr);
        EXPECT_EQ(inRow(kSunkRow)->text, wayoutcaption(WayOut::jump));
    }
    hold(vbKeySpace);
    if (way == WayOut::walkingjump) hold(vbKeyUp);
    for (int i = 0; i < 200 && game.playerstate != landing; ++i) {
        update(16);
        step(0);
    }
    release(vbKeySpace);
    release(vbKeyUp);
    for (int i = 0; i < 30; ++i) {
        update(16);
        step(0);
    }
    EXPECT_FALSE(insideablock(game, glm::vec3(position().x, position().y, position().z)));
    EXPECT_EQ(inRow(kSunkRow), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunkCaptionTest,
    ::testing::Values(Sunk{"on_the_ground", {{2, 0}}, {0, 0, 0}, WayOut::notsunk},
                      Sunk{"on_a_top", {{2, 0}}, {0, 300, 600}, WayOut::notsunk},
                      Sunk{"in_a_step", {{2, 0}}, {0, 0, 400}, WayOut::jump},
                      Sunk{"in_a_step_before_a_wall", {{2, 0}, {3, 0}, {3, 1}}, {0, 0, 400}, WayOut::turnedjump},
                      Sunk{"in_a_tower", {{2, 0}, {2, 1}, {2, 2}}, {0, 0, 600}, WayOut::restart}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test
