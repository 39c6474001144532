// The player's keys: remapped by the settings, a key taken refused with the
// action that has it, the written keys restored, and each key as it reaches
// the game; the kept entries read by the kept settings' rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../kept_in_memory.h"
#include "platform/keys/player_keys.h"
#include "platform/window/kept_keys.h"

namespace zk {
namespace {

// Walks the written bindings in both directions: action to key, key to what the game receives, and
// key to name and back. With nothing remapped, the player's key and the written key are the same
// code, so writtenkeyof maps each one to itself.
TEST(PlayerKeys, AreTheWrittenKeysAtFirst) {
    const PlayerKeys keys;
    for (const KeyBinding& written : kKeyedBindings) {
        EXPECT_EQ(keys.keyof(written.action), written.code) << actionname(written.action);
        EXPECT_EQ(keys.writtenkeyof(written.code), written.code);
        EXPECT_STRNE(keyname(written.code), "") << "every written key has a name to be kept by";
        // The name is what the settings store, so it must lead back to the same code; two keys
        // sharing a name would come back as one of them.
        EXPECT_EQ(keynamed(keyname(written.code)), written.code);
    }
    EXPECT_EQ(keys.keyof(KeyAction::slideCamera), kNoKey) << "a drag has no key";
    EXPECT_EQ(keys.writtenkeyof(vbKeyA), vbKeyA) << "a key no action has reaches the game as itself";
}

// One call of remap and the answer it must give. An empty refusedFor only means that no action is
// named as having the key: the call may still change nothing, as for a key without a name or for a
// drag.
struct Remap {
    KeyAction action;
    int16_t code;
    std::optional<KeyAction> refusedFor;  // the action that has the key
};

struct RemapCase {
    const char* name;
    std::vector<Remap> steps;
    // Pressed, and what the game receives (kNoKey: nothing).
    std::vector<std::pair<int16_t, int16_t>> reaches;
};

class PlayerKeysRemap : public testing::TestWithParam<RemapCase> {};

TEST_P(PlayerKeysRemap, ReachesTheGameAsTheWrittenKeys) {
    PlayerKeys keys;
    for (const Remap& step : GetParam().steps) {
        // A copy taken anew for each step, so a refusal is compared with the result of the steps
        // before it and not with the written keys.
        const PlayerKeys before = keys;
        EXPECT_EQ(keys.remap(step.action, step.code), step.refusedFor) << actionname(step.action);
        if (step.refusedFor) {
            EXPECT_EQ(keys, before) << "a refused key changes nothing";
        }
    }
    for (const auto& [pressed, reaches] : GetParam().reaches)
        EXPECT_EQ(keys.writtenkeyof(pressed), reaches) << keyname(pressed);
}

// After jump moves to J, J reaches the game as Space, and Space itself reaches it as nothing
// because its action has left it. Swapping takes three steps, as a key in use is refused:
// walkForward goes to W and frees Up, jump takes Up and frees Space, then walkForward takes Space,
// and W, free again, is passed on as itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerKeysRemap,
    testing::Values(
        RemapCase{"JumpOnJ",
                  {{KeyAction::jump, vbKeyA + ('J' - 'A'), std::nullopt}},
                  {{vbKeyA + ('J' - 'A'), vbKeySpace}, {vbKeySpace, kNoKey}, {vbKeyUp, vbKeyUp}}},
        RemapCase{"TakenKeyRefused",
                  {{KeyAction::jump, vbKeyUp, KeyAction::walkForward}, {KeyAction::shadow, vbKeyR, KeyAction::restart}},
                  {{vbKeySpace, vbKeySpace}, {vbKeyUp, vbKeyUp}, {vbKeyF2, vbKeyF2}}},
        RemapCase{"OwnKeyAgain", {{KeyAction::jump, vbKeySpace, std::nullopt}}, {{vbKeySpace, vbKeySpace}}},
        RemapCase{"SwappedThroughAFreeKey",
                  {{KeyAction::walkForward, vbKeyA + ('W' - 'A'), std::nullopt},
                   {KeyAction::jump, vbKeyUp, std::nullopt},
                   {KeyAction::walkForward, vbKeySpace, std::nullopt}},
                  {{vbKeyUp, vbKeySpace}, {vbKeySpace, vbKeyUp}, {vbKeyA + ('W' - 'A'), vbKeyA + ('W' - 'A')}}},
        RemapCase{"QuitOnQ",
                  {{KeyAction::quit, vbKeyA + ('Q' - 'A'), std::nullopt}},
                  {{vbKeyEscape, kNoKey}, {vbKeyA + ('Q' - 'A'), vbKeyEscape}}},
        RemapCase{"AKeyWithoutANameChangesNothing",
                  {{KeyAction::jump, vbKeyNumpad0, std::nullopt}},
                  {{vbKeySpace, vbKeySpace}, {vbKeyNumpad0, vbKeyNumpad0}}},
        RemapCase{"ADragTakesNoKey", {{KeyAction::slideCamera, vbKeyA, std::nullopt}}, {{vbKeyA, vbKeyA}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerKeys, RestoreGivesTheWrittenKeys) {
    PlayerKeys keys;
    // The asserts make sure that both remaps were taken; otherwise restore would have nothing to
    // undo and the comparison would prove nothing.
    ASSERT_EQ(keys.remap(KeyAction::jump, vbKeyA), std::nullopt);
    ASSERT_EQ(keys.remap(KeyAction::help, vbKeyF24), std::nullopt);
    EXPECT_TRUE(keys.remapped(KeyAction::jump));
    keys.restore();
    EXPECT_EQ(keys, PlayerKeys());
}

TEST(PlayerKeys, RowWordsNameThePlayersKeys) {
    const auto english = [](const char* text) { return std::string(text); };
    PlayerKeys keys;
    const KeyRow& walking = kKeyTable[0];
    ASSERT_EQ(walking.bindings[0].action, KeyAction::walkForward);
    EXPECT_EQ(playerkeywords(walking, keys, english), walking.keys) << "the written words while nothing is remapped";
    ASSERT_EQ(keys.remap(KeyAction::walkForward, vbKeyA + ('W' - 'A')), std::nullopt);
    EXPECT_EQ(playerkeywords(walking, keys, english), "W, Down");
    // Translates one word and hands back the rest, which shows that each key name goes through the
    // translation by itself and not as the whole "W, Down".
    const auto german = [](const char* text) { return std::string(text) == "Down" ? "Unten" : text; };
    EXPECT_EQ(playerkeywords(walking, keys, german), "W, Unten");
}

// linesSaid counts the lines on stderr over two readings of the same entries; keys names only the
// actions that the case checks.
struct KeptCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> file;
    std::vector<std::pair<KeyAction, int16_t>> keys;
    std::size_t linesSaid;
};

class KeptKeys : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptKeys, FollowTheKeptSettingsRule) {
    test::KeptInMemory kept;
    for (const auto& [name, value] : GetParam().file) kept.values[name] = value;
    const auto file = kept.values;
    testing::internal::CaptureStderr();
    const PlayerKeys keys = keptkeys(kept);
    // The second reading must give the same keys and repeat no complaint: the unknown name Hyper
    // is read twice yet counts as one line.
    const PlayerKeys again = keptkeys(kept);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const auto& [action, code] : GetParam().keys) EXPECT_EQ(keys.keyof(action), code) << actionname(action);
    EXPECT_EQ(keys, again);
    EXPECT_EQ(std::size_t(std::count(said.begin(), said.end(), '\n')), GetParam().linesSaid) << said;
    EXPECT_EQ(kept.values, file) << "reading writes nothing back";
}

// Entries are judged together, not one after another: jump on Up is accepted when walkForward
// moves to Space in the same file, but refused with one line when walkForward keeps Up. When two
// entries ask for J, neither gets it: both actions go back to their written keys and two lines are
// said. A bad entry leaves the others in force, as F12 for help beside an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptKeys,
    testing::Values(KeptCase{"Nothing", {}, {{KeyAction::jump, vbKeySpace}}, 0},
                    KeptCase{"Remapped",
                             {{"keys/jump", "J"}, {"keys/help", "F12"}},
                             {{KeyAction::jump, vbKeyA + ('J' - 'A')}, {KeyAction::help, vbKeyF1 + 11}},
                             0},
                    KeptCase{"UnknownName",
                             {{"keys/jump", "Hyper"}, {"keys/help", "F12"}},
                             {{KeyAction::jump, vbKeySpace}, {KeyAction::help, vbKeyF1 + 11}},
                             1},
                    KeptCase{"TakenByAWrittenKey",
                             {{"keys/jump", "Up"}},
                             {{KeyAction::jump, vbKeySpace}, {KeyAction::walkForward, vbKeyUp}},
                             1},
                    KeptCase{"TwoOnOneKey",
                             {{"keys/jump", "J"}, {"keys/shadow", "J"}},
                             {{KeyAction::jump, vbKeySpace}, {KeyAction::shadow, vbKeyF2}},
                             2},
                    KeptCase{"Swapped",
                             {{"keys/jump", "Up"}, {"keys/walkForward", "Space"}},
                             {{KeyAction::jump, vbKeyUp}, {KeyAction::walkForward, vbKeySpace}},
                             0},
                    KeptCase{"ADragIsNoEntry", {{"keys/slideCamera", "J"}}, {{KeyAction::slideCamera, kNoKey}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptKeys, KeepsEachKeyByItsName) {
    test::KeptInMemory kept;
    PlayerKeys keys;
    ASSERT_EQ(keys.remap(KeyAction::jump, vbKeyInsert), std::nullopt);
    keepkey(kept, KeyAction::jump, keys.keyof(KeyAction::jump));
    EXPECT_EQ(kept.values.at("keys/jump"), "Insert");
    EXPECT_EQ(keptkeys(kept), keys);
    // Keeping the written keys overwrites the entry for jump with Space instead of removing it.
    keepkeys(kept, PlayerKeys());
    EXPECT_EQ(kept.values.at("keys/jump"), "Space");
    EXPECT_EQ(keptkeys(kept), PlayerKeys());
}

}  // namespace
}  // namespace zk
