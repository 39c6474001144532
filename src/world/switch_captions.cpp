/*
 * Turns the overlay's switch states into words once a frame and shows a caption for those that
 * changed. The functions in kSwitchWords give the words, and said_ keeps the previous ones at the
 * same index, so the two must stay in step.
 */
#include "world/switch_captions.h"

#include <array>

#include "world/captions.h"
#include "world/overlays.h"

namespace zk {

namespace {

std::string shadow(const SceneOverlay& o) { return o.shadow ? "Shadow on" : "Shadow off"; }
std::string floorgrid(const SceneOverlay& o) { return o.floor ? "Floor on" : "Floor off"; }
std::string view(const SceneOverlay& o) { return viewcaption(viewof(o)); }
std::string aim(const SceneOverlay& o) { return o.aim ? "Jump marker on" : "Jump marker off"; }

constexpr std::array<SwitchWords, 4> kSwitchWords{shadow, floorgrid, view, aim};

}  // namespace

std::span<const SwitchWords> switchwords() { return kSwitchWords; }

void SwitchCaptions::update(SceneOverlay& overlay) {
    if (said_.empty()) {
        for (const SwitchWords words : switchwords()) said_.push_back(words(overlay));
        return;
    }
    for (std::size_t i = 0; i < said_.size(); ++i) {
        std::string now = switchwords()[i](overlay);
        if (now == said_[i]) continue;
        // Every change goes to the same row, so when two switches change in one frame the later
        // entry's words replace the earlier one's.
        showcaption(overlay, kSwitchRow, now);
        said_[i] = std::move(now);
    }
}

}  // namespace zk
