/*
 * Puts up a caption when the words of a switch change. switchwords turns the overlay's state into
 * English, and SwitchCaptions compares the translation with the one it kept from the frame before.
 */
#include "world/words/switch_captions.h"

#include "platform/window/translation.h"
#include "world/view/overlays.h"
#include "world/words/captions.h"

namespace zk {

const char* switchwords(Switch which, const SceneOverlay& o) {
    switch (which) {
    case Switch::shadow:
        return o.shadow ? translatable("captions", "Shadow on") : translatable("captions", "Shadow off");
    case Switch::floorGrid:
        return o.floor ? translatable("captions", "Floor on") : translatable("captions", "Floor off");
    case Switch::view: return viewcaption(viewof(o));
    case Switch::aim:
        return o.aim ? translatable("captions", "Jump marker on") : translatable("captions", "Jump marker off");
    }
    return "";
}

void SwitchCaptions::update(const Clock& clock, const Toolkit& toolkit, SceneOverlay& overlay) {
    // The first call fills said_ in the order of kSwitches, so said_[i] belongs to kSwitches[i] in
    // the loop below.
    if (said_.empty()) {
        for (const Switch which : kSwitches)
            said_.push_back(toolkit.translate("captions", switchwords(which, overlay)));
        return;
    }
    for (std::size_t i = 0; i < said_.size(); ++i) {
        std::string now = toolkit.translate("captions", switchwords(kSwitches[i], overlay));
        // Words are compared, not presses: a switch pressed twice between two frames reads the
        // same and says nothing.
        if (now == said_[i]) continue;
        showcaption(clock, overlay, kSwitchRow, now);
        said_[i] = std::move(now);
    }
}

}  // namespace zk
