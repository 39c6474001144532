#include "world/words/switch_captions.h"

#include <array>

#include "platform/window/translation.h"
#include "world/view/overlays.h"
#include "world/words/captions.h"

namespace zk {

namespace {

const char* shadow(const SceneOverlay& o) {
    return o.shadow ? translatable("captions", "Shadow on") : translatable("captions", "Shadow off");
}
const char* floorgrid(const SceneOverlay& o) {
    return o.floor ? translatable("captions", "Floor on") : translatable("captions", "Floor off");
}
const char* view(const SceneOverlay& o) { return viewcaption(viewof(o)); }
const char* aim(const SceneOverlay& o) {
    return o.aim ? translatable("captions", "Jump marker on") : translatable("captions", "Jump marker off");
}

constexpr std::array<SwitchWords, 4> kSwitchWords{shadow, floorgrid, view, aim};

}  // namespace

std::span<const SwitchWords> switchwords() { return kSwitchWords; }

void SwitchCaptions::update(const Clock& clock, const Toolkit& toolkit, SceneOverlay& overlay) {
    if (said_.empty()) {
        for (const SwitchWords words : switchwords()) said_.push_back(toolkit.translate("captions", words(overlay)));
        return;
    }
    for (std::size_t i = 0; i < said_.size(); ++i) {
        std::string now = toolkit.translate("captions", switchwords()[i](overlay));
        if (now == said_[i]) continue;
        showcaption(clock, overlay, kSwitchRow, now);
        said_[i] = std::move(now);
    }
}

}  // namespace zk
