// The table of keys: the written keys do what they did, every pad input
// stands for the key or drag it always stood for, and each row of the panel
// shows a pad button exactly when a pad input does what the row does.
#include <gtest/gtest.h>

#include <vector>

#include "platform/keys/key_table.h"

namespace zk::test {
namespace {

// An action has either a key or a drag: a key case has button 0, and a drag case has kNoKey as its
// code.
struct ActionCase {
    KeyAction action;
    int16_t code;
    int16_t button;
};

// Many codes are written as plain numbers, not as the vbKey constants, so a constant changed by
// mistake is caught here too. Letter and digit keys use the character itself, with letters in
// upper case.
TEST(KeyTable, EveryActionHasItsKeyOrDrag) {
    const ActionCase cases[] = {
        {KeyAction::walkForward, 38, 0},
        {KeyAction::walkBack, 40, 0},
        {KeyAction::turnLeft, 37, 0},
        {KeyAction::turnRight, 39, 0},
        {KeyAction::jump, 32, 0},
        {KeyAction::showOff, 16, 0},
        {KeyAction::slideCamera, kNoKey, 1},
        {KeyAction::orbitCamera, kNoKey, 2},
        {KeyAction::restart, 'R', 0},
        {KeyAction::tiltUp, vbKeyPageUp, 0},
        {KeyAction::tiltDown, vbKeyPageDown, 0},
        {KeyAction::help, 112, 0},
        {KeyAction::shadow, 113, 0},
        {KeyAction::floorGrid, 114, 0},
        {KeyAction::view, 115, 0},
        {KeyAction::jumpMarker, 116, 0},
        {KeyAction::runTime, 'T', 0},
        {KeyAction::showWay, 'V', 0},
        {KeyAction::ghost, 'G', 0},
        {KeyAction::fullScreen, 122, 0},
        {KeyAction::nextLevel, 'N', 0},
        {KeyAction::leaveLevel, 'L', 0},
        {KeyAction::pause, 'P', 0},
        {KeyAction::replayTwice, '2', 0},
        {KeyAction::replayFourTimes, '4', 0},
        {KeyAction::replaySkip, 35, 0},
        {KeyAction::soundMode, 'M', 0},
        {KeyAction::quit, 27, 0},
    };
    // The sum over all rows must equal the number of cases. A binding added to the table without a
    // case here fails the count, even though every listed action still passes.
    std::size_t bindings = 0;
    for (const KeyRow& row : kKeyTable) bindings += row.count;
    EXPECT_EQ(bindings, std::size(cases)) << "one binding for each action";
    for (const ActionCase& c : cases) {
        // The trace gives the action's number when a check fails, since the loop's line is the
        // same for all of them.
        SCOPED_TRACE(int(c.action));
        EXPECT_EQ(bindingof(c.action).code, c.code);
        EXPECT_EQ(bindingof(c.action).button, c.button);
    }
}

struct PadCase {
    PadInput pad;
    int16_t code;
    int16_t button;
};

// Several inputs may share a key: the d-pad and the left stick both stand for the arrows. The
// right stick has no key and stands for drags, up and down for the left button and sideways for
// the right.
TEST(KeyTable, EveryPadInputStandsForItsKeyOrDrag) {
    const PadCase cases[] = {
        {PadInput::dpadUp, vbKeyUp, 0},
        {PadInput::leftStickUp, vbKeyUp, 0},
        {PadInput::dpadDown, vbKeyDown, 0},
        {PadInput::leftStickDown, vbKeyDown, 0},
        {PadInput::dpadLeft, vbKeyLeft, 0},
        {PadInput::leftStickLeft, vbKeyLeft, 0},
        {PadInput::dpadRight, vbKeyRight, 0},
        {PadInput::leftStickRight, vbKeyRight, 0},
        {PadInput::south, vbKeySpace, 0},
        {PadInput::west, vbKeyShift, 0},
        {PadInput::start, vbKeyR, 0},
        {PadInput::north, vbKeyL, 0},
        {PadInput::east, vbKeyP, 0},
        {PadInput::leftShoulder, vbKeyM, 0},
        {PadInput::back, vbKeyEscape, 0},
        {PadInput::rightStickUpDown, kNoKey, vbLeftButton},
        {PadInput::rightStickSideways, kNoKey, vbRightButton},
    };
    EXPECT_EQ(kPadMap.size(), std::size(cases)) << "each pad input once";
    for (const PadCase& c : cases) {
        SCOPED_TRACE(int(c.pad));
        EXPECT_EQ(padkeyof(c.pad), c.code);
        EXPECT_EQ(dragbuttonof(c.pad), c.button);
    }
    // The empty input must give no key, because unused pad places in a binding hold it.
    EXPECT_EQ(padkeyof(PadInput::none), kNoKey);
}

// Order counts in both comparisons. The pad's list runs by ascending key code, from Shift (16) to
// R (82), and has each key once although two inputs may share it. A new pad key has to be added
// here in its place.
TEST(KeyTable, ListsTheKeysThatPlayAndTheKeysAPadHolds) {
    EXPECT_EQ(std::vector<int16_t>(kPlayKeys.begin(), kPlayKeys.end()),
              (std::vector<int16_t>{vbKeyUp, vbKeyDown, vbKeyLeft, vbKeyRight, vbKeySpace, vbKeyShift}));
    EXPECT_EQ(std::vector<int16_t>(kPadKeys.begin(), kPadKeys.end()),
              (std::vector<int16_t>{vbKeyShift, vbKeyEscape, vbKeySpace, vbKeyLeft, vbKeyUp, vbKeyRight, vbKeyDown,
                                    vbKeyL, vbKeyM, vbKeyP, vbKeyR}));
    // R and Escape can be held from a pad and still are not play keys, so the two lists must not
    // be taken for one another.
    for (const int16_t code : {vbKeyF1, vbKeyR, vbKeyEscape, vbKeyT}) EXPECT_FALSE(isplaykey(code)) << code;
    EXPECT_TRUE(isplaykey(vbKeyShift));
}

TEST(KeyTable, ShowsAPadButtonWhereAPadInputDoesTheSame) {
    for (const KeyRow& row : kKeyTable) {
        bool padded = false;
        // Only the first count bindings of a row are looked at. One pad input in any of them is
        // enough to require a button text; with none, the text must be empty.
        for (std::size_t i = 0; i < row.count; ++i)
            for (const PadInput pad : row.bindings[i].pads) padded = padded || pad != PadInput::none;
        EXPECT_EQ(*row.pad != '\0', padded) << row.keys;
    }
}

}  // namespace
}  // namespace zk::test
