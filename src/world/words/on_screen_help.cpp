#include "world/words/on_screen_help.h"

#include "platform/keys/key_table.h"
#include "platform/runtime/keep_faults.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/translation.h"
#include "world/words/captions.h"

namespace zk {

void fillhelppanel(ScreenPanel& panel) {
    panel.title = translate("keys", "Keys and pad buttons (F1 hides this)");
    panel.rows.clear();
    for (const KeyRow& key : kKeyTable)
        panel.rows.push_back({translate("keys", key.keys), translate("keys", key.pad), translate("keys", key.does)});
}

OnScreenHelp::OnScreenHelp() : seenF1_(keypresses(keyfor(KeyAction::help))) {}

void OnScreenHelp::update(frmZeffik& game, const RunRecorder& recorder) {
    if (!game.scene) return;
    SceneOverlay& overlay = game.scene->overlay();
    const uint32_t presses = keypresses(keyfor(KeyAction::help));
    // An odd number of presses since the last frame turns it over.
    if (((presses - seenF1_) & 1u) != 0) {
        if (overlay.text.panel.rows.empty()) fillhelppanel(overlay.text.panel);
        overlay.text.panel.shown = !overlay.text.panel.shown;
    }
    seenF1_ = presses;
    switches_.update(game.clock, overlay);
    // A file the game could not keep is said for as long as a level's hint.
    std::string faults;
    while (const auto words = nextkeepfault()) faults += (faults.empty() ? "" : "; ") + *words;
    if (!faults.empty()) showcaption(game.clock, overlay, kKeepRow, faults, kHintCaptionMs);
    timer_.update(game, recorder);
    fadecaptions(game.clock, overlay);
}

}  // namespace zk
