// The gamepads as the game sees them: SDL's virtual pads plugged in, their
// buttons and sticks changed, and what each poll reports.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gamepad/gamepads.h"
#include "virtual_pad.h"

namespace zk::test {
namespace {

using namespace std::chrono_literals;
using Reports = std::vector<std::string>;

class RecordingSink : public GamepadSink {
public:
    void padKey(int16_t code, bool down) override {
        reports.push_back((down ? "down " : "up ") + std::to_string(code));
    }
    void padLook(double dx, double dy) override {
        reports.push_back("look " + std::to_string(int(std::lround(dx))) + " " + std::to_string(int(std::lround(dy))));
    }
    void padLookEnd() override { reports.push_back("look end"); }
    Reports reports;
};

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pads.available());
        poll();  // whatever came before
    }
    // One poll, 10 ms after the last; what it reported.
    Reports poll(std::chrono::milliseconds after = 10ms) {
        now += after;
        sink.reports.clear();
        pads.poll(sink, now);
        return sink.reports;
    }

    Gamepads pads;
    RecordingSink sink;
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point() + 1h;
};

// One input of a pad, and the key it holds.
struct KeyCase {
    const char* name;
    bool isButton;
    int which;  // SDL_GameControllerButton or SDL_GameControllerAxis
    int value;  // for an axis
    int code;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class PadKeys : public GamepadsTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void set(VirtualPad& pad, const KeyCase& c, bool on) {
        if (c.isButton)
            pad.button(SDL_GameControllerButton(c.which), on);
        else
            pad.axis(SDL_GameControllerAxis(c.which), on ? c.value : 0);
    }
};

TEST_P(PadKeys, HoldTheirKeyUntilLetGo) {
    const KeyCase& c = GetParam();
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged());
    EXPECT_EQ(poll(), Reports{});  // plugging in holds nothing
    set(pad, c, true);
    EXPECT_EQ(poll(), Reports{"down " + std::to_string(c.code)});
    EXPECT_EQ(poll(), Reports{});  // a held input is one press
    set(pad, c, false);
    EXPECT_EQ(poll(), Reports{"up " + std::to_string(c.code)});
}

INSTANTIATE_TEST_SUITE_P(Inputs, PadKeys,
                         ::testing::Values(KeyCase{"South", true, SDL_CONTROLLER_BUTTON_A, 0, 32},
                                           KeyCase{"West", true, SDL_CONTROLLER_BUTTON_X, 0, 16},
                                           KeyCase{"Back", true, SDL_CONTROLLER_BUTTON_BACK, 0, 27},
                                           KeyCase{"Start", true, SDL_CONTROLLER_BUTTON_START, 0, 'R'},
                                           KeyCase{"North", true, SDL_CONTROLLER_BUTTON_Y, 0, 'L'},
                                           KeyCase{"East", true, SDL_CONTROLLER_BUTTON_B, 0, 'P'},
                                           KeyCase{"LeftShoulder", true, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 'M'},
                                           KeyCase{"DpadLeft", true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 37},
                                           KeyCase{"DpadUp", true, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 38},
                                           KeyCase{"DpadRight", true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 39},
                                           KeyCase{"DpadDown", true, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 40},
                                           KeyCase{"StickLeft", false, SDL_CONTROLLER_AXIS_LEFTX, -20000, 37},
                                           KeyCase{"StickUp", false, SDL_CONTROLLER_AXIS_LEFTY, -32768, 38},
                                           KeyCase{"StickRight", false, SDL_CONTROLLER_AXIS_LEFTX, 32767, 39},
                                           KeyCase{"StickDown", false, SDL_CONTROLLER_AXIS_LEFTY, 17000, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamepadsTest, OtherButtonsAndASlightLeanOfTheStickHoldNothing) {
    VirtualPad pad;
    poll();
    for (auto b : {SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,
                   SDL_CONTROLLER_BUTTON_RIGHTSHOULDER})
        pad.button(b, true);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 15000);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -15000);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_EQ(poll(), Reports{});
}

// The D-pad and the stick, or two pads, holding the same key: it goes up when
// the last lets go, whichever that is.
TEST_F(GamepadsTest, AKeyHeldTwiceGoesUpWhenBothLetGo) {
    VirtualPad first, second;
    poll();
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(poll(), Reports{"down 38"});
    first.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(poll(), Reports{});
    first.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    first.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(poll(), Reports{});
    second.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_EQ(poll(), Reports{"up 38"});
}

TEST_F(GamepadsTest, APressAndReleaseBetweenTwoPollsBothArrive) {
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickUpdate();
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(poll(), (Reports{"down 32", "up 32"}));
}

TEST_F(GamepadsTest, UnpluggingAPadLetsGoOfItsKeysAndItsStick) {
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    EXPECT_EQ(poll(), (Reports{"down 32", "down 37", "look 2 0"}));
    pad.unplug();
    EXPECT_EQ(poll(), (Reports{"up 32", "up 37", "look end"}));
}

TEST_F(GamepadsTest, APadPluggedInLaterCounts) {
    EXPECT_EQ(poll(), Reports{});
    VirtualPad pad;
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(poll(), Reports{"down 16"});
}

// Full tilt is 200 logical pixels a second, right for right and down for
// forward; a stick inside its dead zone is at rest.
TEST_F(GamepadsTest, TheRightStickMovesThePointerForTheTimeSinceTheLastPoll) {
    VirtualPad pad;
    poll();
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    EXPECT_EQ(poll(100ms), Reports{"look 20 0"});
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    EXPECT_EQ(poll(50ms), Reports{"look -10 10"});
    // Half way between the dead zone and full tilt is half the speed.
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, (32767 + 8000) / 2);
    EXPECT_EQ(poll(100ms), Reports{"look 0 -10"});
    // A long gap moves no more than a tenth of a second does.
    EXPECT_EQ(poll(2s), Reports{"look 0 -10"});
    pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 7999);
    EXPECT_EQ(poll(), Reports{"look end"});
    EXPECT_EQ(poll(), Reports{});
}

}  // namespace
}  // namespace zk::test
