#include "world/words/on_screen_help.h"

#include "platform/keys/key_table.h"
#include "platform/keys/player_keys.h"
#include "platform/runtime/keep_faults.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/translation.h"
#include "world/words/captions.h"

namespace zk {

void fillhelppanel(const Toolkit& toolkit, ScreenPanel& panel) {
    panel.title = toolkit.translate("keys", "Keys and pad buttons (F1 hides this)");
    panel.rows.clear();
    // The keys as the player plays them.
    const auto words = [&](const char* text) { return toolkit.translate("keys", text); };
    for (const KeyRow& key : kKeyTable)
        panel.rows.push_back({playerkeywords(key, toolkit.playerkeys(), words), words(key.pad), words(key.does)});
}

OnScreenHelp::OnScreenHelp(const frmZeffik& game)
    : seenF1_(game.toolkit().presses().of(keyfor(KeyAction::help))), timer_(game) {}

void OnScreenHelp::update(frmZeffik& game, const RunShown& run) {
    if (!game.scene) return;
    SceneOverlay& overlay = game.scene->overlay();
    const uint32_t presses = game.toolkit().presses().of(keyfor(KeyAction::help));
    // An odd number of presses since the last frame turns it over.
    if (((presses - seenF1_) & 1u) != 0) {
        if (overlay.text.panel.rows.empty()) fillhelppanel(game.toolkit(), overlay.text.panel);
        overlay.text.panel.shown = !overlay.text.panel.shown;
    }
    seenF1_ = presses;
    switches_.update(game.clock, game.toolkit(), overlay);
    // A file the game could not keep is said for as long as a level's hint.
    std::string faults;
    while (const auto words = game.files().faults.next()) faults += (faults.empty() ? "" : "; ") + *words;
    if (!faults.empty()) showcaption(game.clock, overlay, kKeepRow, faults, kHintCaptionMs);
    timer_.update(game, run);
    sunk_.update(game);
    fadecaptions(game.clock, overlay);
}

}  // namespace zk
