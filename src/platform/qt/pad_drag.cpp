#include "platform/qt/pad_drag.h"

#include <cmath>

#include "platform/keys/key_table.h"

namespace zk {

namespace {
// The buttons of the stick's drags, as the pad map has them: sideways the
// right button's (the camera orbits), up and down the left button's (in and
// out). The drag is held with the sideways one.
constexpr int16_t kSidewaysButton = dragbuttonof(PadInput::rightStickSideways);
constexpr int16_t kUpDownButton = dragbuttonof(PadInput::rightStickUpDown);
static_assert(kSidewaysButton != 0 && kUpDownButton != 0, "the right stick drags");
}  // namespace

void PadDrag::pressAtMiddle(std::vector<Call>& calls, double width, double height) {
    shownX_ = std::lround(width / 2);
    shownY_ = std::lround(height / 2);
    x_ = double(shownX_);
    y_ = double(shownY_);
    held_ = true;
    calls.push_back({Call::Down, kSidewaysButton, float(shownX_), float(shownY_)});
}

std::vector<PadDrag::Call> PadDrag::look(double dxPixels, double dyPixels, double unitsPerPixel, double width,
                                         double height) {
    std::vector<Call> calls;
    if (!held_) pressAtMiddle(calls, width, height);
    x_ += dxPixels * unitsPerPixel;
    y_ += dyPixels * unitsPerPixel;
    // Whole units only: the handlers keep the last position rounded, so
    // fractions would be lost or added at random.
    if (const long x = std::lround(x_); x != shownX_) {
        shownX_ = x;
        calls.push_back({Call::Move, kSidewaysButton, float(shownX_), float(shownY_)});
    }
    if (const long y = std::lround(y_); y != shownY_) {
        shownY_ = y;
        calls.push_back({Call::Move, kUpDownButton, float(shownX_), float(shownY_)});
    }
    if (shownX_ <= 0 || shownX_ >= width || shownY_ <= 0 || shownY_ >= height) {
        calls.push_back({Call::Up, kSidewaysButton, float(shownX_), float(shownY_)});
        pressAtMiddle(calls, width, height);
    }
    return calls;
}

void PadDrag::mouse(double x, double y, bool released) {
    shownX_ = std::lround(x);
    shownY_ = std::lround(y);
    x_ = double(shownX_);
    y_ = double(shownY_);
    // After a real release, end() adds no second Up and the next look() presses afresh.
    if (released) held_ = false;
}

std::vector<PadDrag::Call> PadDrag::end() {
    if (!held_) return {};
    held_ = false;
    return {{Call::Up, kSidewaysButton, float(shownX_), float(shownY_)}};
}

}  // namespace zk
