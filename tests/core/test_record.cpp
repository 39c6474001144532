/*
 * Checks the game's record, frmZeffik, in two ways: some field types and array sizes at compile
 * time, and its values at run time. A newly built game is walking and holds zeros and null
 * pointers in the other fields checked here; storeconstants then has to be called to set the
 * speeds and screen sizes. Each test builds its own window and files, so the two share no objects.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "game/frmZeffik.h"

namespace zk {
namespace {

// The record's fields keep the widths the game relies on.
static_assert(std::is_same_v<decltype(frmZeffik::lastmousex), int16_t>);
static_assert(std::is_same_v<decltype(frmZeffik::jumpforward), float>);
static_assert(std::is_same_v<decltype(frmZeffik::lasttick), int32_t>);
static_assert(std::is_same_v<decltype(frmZeffik::walkclock), int32_t>);
static_assert(std::is_same_v<decltype(frmZeffik::vspeed), float>);
static_assert(decltype(frmZeffik::blockx)::kSize == 51);
static_assert(decltype(frmZeffik::keystate)::kSize == 1001);

TEST(Record, FreshWindowStartsAtRest) {
    Window launcher;
    GameFiles files;
    frmZeffik game(launcher, files);
    EXPECT_EQ(game.playerstate, walking);
    EXPECT_EQ(game.animframe, 0);
    EXPECT_EQ(game.vspeed, 0.0f);
    EXPECT_EQ(game.jumpforward, 0.0f);
    EXPECT_EQ(game.stateclock, 0);
    EXPECT_EQ(game.lasttick, 0);
    EXPECT_EQ(game.walkclock, 0);
    EXPECT_EQ(game.walkspeed, 0.0f);
    EXPECT_EQ(game.blockcount, 0);
    EXPECT_EQ(game.mouseheld, 0);
    for (int16_t held : game.keystate) EXPECT_EQ(held, 0);
    for (const auto& frame : game.blockframes) EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(game.renderer, nullptr);
    EXPECT_EQ(game.player, nullptr);
}

TEST(Record, LoadHandlerConstants) {
    Window launcher;
    GameFiles files;
    frmZeffik game(launcher, files);
    game.storeconstants();
    EXPECT_EQ(game.walkspeed, 0.5f);
    // The f matters: 0.002 as a float is not the same value as the double 0.002, so without it
    // this exact comparison would fail.
    EXPECT_EQ(game.turnrate, 0.002f);
    EXPECT_EQ(game.walkclock, 100000);
    EXPECT_EQ(game.devicewidth, 800);
    EXPECT_EQ(game.deviceheight, 600);
    EXPECT_EQ(game.viewportwidth, 800);
    EXPECT_EQ(game.viewportheight, 600);
}

}  // namespace
}  // namespace zk
