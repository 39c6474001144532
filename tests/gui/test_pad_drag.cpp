// The right stick's drag on its own: whole units, and a pointer put back at
// the middle once it reaches the edge of the client area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/pad_drag.h"

namespace zk::test {
namespace {

// Each call as a line: what it does, the button, x and y.
std::vector<std::string> asLines(const std::vector<PadDrag::Call>& calls) {
    std::vector<std::string> lines;
    for (const auto& c : calls) {
        const char* kind = c.kind == PadDrag::Call::Down ? "down" : c.kind == PadDrag::Call::Move ? "move" : "up";
        lines.push_back(std::string(kind) + " " + std::to_string(c.button) + " " + std::to_string(int(c.x)) + " " +
                        std::to_string(int(c.y)));
    }
    return lines;
}

using Lines = std::vector<std::string>;

// A 100 x 80 unit client area, 0.75 units a pixel.
TEST(PadDrag, MovesInWholeUnitsAndStartsAgainAtTheMiddleFromTheEdge) {
    PadDrag drag;
    EXPECT_EQ(asLines(drag.look(0.5, 0, 0.75, 100, 80)), (Lines{"down 2 50 40"}));  // 0.375: not yet a unit
    EXPECT_EQ(asLines(drag.look(0.5, 0, 0.75, 100, 80)), (Lines{"move 2 51 40"}));  // 0.75 in all
    EXPECT_EQ(asLines(drag.look(4, -4, 0.75, 100, 80)), (Lines{"move 2 54 40", "move 1 54 37"}));
    EXPECT_EQ(asLines(drag.look(0, 0, 0.75, 100, 80)), Lines{});
    EXPECT_EQ(asLines(drag.look(60, 0, 0.75, 100, 80)), (Lines{"move 2 99 37"}));
    EXPECT_EQ(asLines(drag.look(2, 0, 0.75, 100, 80)), (Lines{"move 2 100 37", "up 2 100 37", "down 2 50 40"}));
    EXPECT_EQ(asLines(drag.end()), (Lines{"up 2 50 40"}));
    EXPECT_EQ(asLines(drag.end()), Lines{});
    EXPECT_FALSE(drag.held());
}

// The mouse moving in the middle of a stick's drag: the stick goes on from
// where the mouse left the pointer; after a mouse button's release it presses
// again.
TEST(PadDrag, GoesOnFromWhereTheMouseLeftThePointer) {
    PadDrag drag;
    drag.look(0, 0, 0.75, 100, 80);
    drag.mouse(10.6, 20.2, false);
    EXPECT_EQ(asLines(drag.look(4, 0, 0.75, 100, 80)), (Lines{"move 2 14 20"}));
    drag.mouse(30.4, 30.5, true);
    EXPECT_FALSE(drag.held());
    EXPECT_EQ(asLines(drag.look(0, 4, 0.75, 100, 80)), (Lines{"down 2 50 40", "move 1 50 43"}));
}

}  // namespace
}  // namespace zk::test
