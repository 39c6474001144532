#pragma once
// What every switch on top of the game says when it is pressed: a short
// caption of what is now on, in the switch row (world/words/captions.h). Each entry
// reads the state its switch keeps in the scene's overlay; whenever that reads
// differently from the frame before, its words are shown. A new switch gets
// its entry here.

#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/scene/overlay.h"
#include "platform/window/toolkit.h"

namespace zk {

// Every switch that says what it put on, in no particular order.
enum class Switch { shadow, floorGrid, view, aim };
inline constexpr Switch kSwitches[] = {Switch::shadow, Switch::floorGrid, Switch::view, Switch::aim};

// What which says of overlay, in English, marked for the translators
// (window/translation.h).
const char* switchwords(Switch which, const SceneOverlay& overlay);

class SwitchCaptions {
public:
    // Once a frame, after the switches have acted. What they say at the first
    // frame is how the game starts: no caption for that.
    void update(const Clock& clock, const Toolkit& toolkit, SceneOverlay& overlay);

private:
    std::vector<std::string> said_;
};

}  // namespace zk
