#pragma once
// A headless game window with a clock the test sets, an empty animation set,
// and a toolkit that records beeps and message boxes instead of showing them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frmZeffik.h"
#include "game/rules_step.h"
#include "platform/runtime/clock.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "platform/window/toolkit.h"
#include "world/level/storeblock.h"

namespace zk::test {

class RecordingToolkit : public HeadlessToolkit {
public:
    void MsgBox(const std::string& text) override { events.push_back("msg " + text); }
    void Beep() override { events.push_back("beep"); }
    std::vector<std::string> events;
};

// The outcome boxes as the recording toolkit notes them.
inline const std::string kWin = "msg You landed on the win Block!\rYou Win";
inline const std::string kLose = "msg Radioactive Block\rYou Lose";

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.clock.setSource([this] { return static_cast<uint32_t>(ticks); });
        game.storeconstants();
        game.buildframes();
        // An animation set without a model still keeps the time it is given.
        game.animset = game.renderer->CreateAnimationSet();
    }
    void TearDown() override {}

    // A block as the level loader stores it: grid x, grid z, height level.
    void addBlock(int16_t type, double gx, double gz, double gh) { storeblock(game, {type, gx, gz, gh}); }
    // The clock moves on by ms, then one rules step runs.
    StepEvents update(int32_t ms) {
        ticks += ms;
        return steprules(game);
    }
    // The collision step alone, from start to moved, with the outcome it
    // decides shown as the rules step shows it.
    StepEvents collide(const D3DVECTOR& start, const D3DVECTOR& moved) {
        StepEvents events;
        game.blockcollision(start, moved, events);
        showoutcome(game, events.outcome);
        return events;
    }
    void place(float x, float y, float z) { game.player->SetPosition(game.world.get(), x, y, z); }
    D3DVECTOR position() const { return game.player->GetPosition(game.world.get()); }
    void hold(int16_t key) { game.Form_KeyDown(key, 0); }
    void release(int16_t key) { game.Form_KeyUp(key, 0); }

    RecordingToolkit toolkit;
    int32_t ticks = 0;
    Window launcher{toolkit};
    GameFiles files;
    frmZeffik game{launcher, files};
};

}  // namespace zk::test
