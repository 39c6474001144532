#include "platform/window/kept_keys.h"

#include <array>
#include <optional>
#include <vector>

namespace zk {

std::string keptkeyname(KeyAction action) { return std::string("keys/") + actionname(action); }

PlayerKeys keptkeys(const KeptSettings& kept) {
    // Each entry as kept, a name that is no key being its written key.
    PlayerKeys::Keys keys{};
    std::array<std::string, kKeyedBindings.size()> texts{};
    for (std::size_t i = 0; i < kKeyedBindings.size(); ++i) {
        const KeyBinding& written = kKeyedBindings[i];
        texts[i] = kept.keptText(keptkeyname(written.action));
        keys[i] =
            kept.keptValue<int16_t>(keptkeyname(written.action), written.code, errortext("errors", "the name of a key"),
                                    [](const std::string& name) -> std::optional<int16_t> {
                                        const int16_t code = keynamed(name);
                                        if (code == kNoKey) return std::nullopt;
                                        return code;
                                    });
    }
    // Kept keys that another action is on go back to their written keys
    // (both, when two kept entries name one key), until no two share one:
    // the written keys are all different, so this ends.
    for (bool moved = true; moved;) {
        std::vector<std::size_t> shared;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == kKeyedBindings[i].code) continue;
            for (std::size_t j = 0; j < keys.size(); ++j)
                if (j != i && keys[j] == keys[i]) {
                    shared.push_back(i);
                    break;
                }
        }
        for (const std::size_t i : shared) {
            kept.sayOdd(keptkeyname(kKeyedBindings[i].action), texts[i],
                        errortext("errors", "a key that no other action has"));
            keys[i] = kKeyedBindings[i].code;
        }
        moved = !shared.empty();
    }
    PlayerKeys player;
    player.setall(keys);
    return player;
}

void keepkey(KeptSettings& kept, KeyAction action, int16_t code) { kept.keepText(keptkeyname(action), keyname(code)); }

void keepkeys(KeptSettings& kept, const PlayerKeys& keys) {
    for (const KeyBinding& written : kKeyedBindings) keepkey(kept, written.action, keys.keyof(written.action));
}

}  // namespace zk
