#pragma once
// The keys the player plays with: every action of the key table that a key
// does, on the key the player chose for it in the settings, else on its
// written key (key_table.h). A key pressed on the keyboard reaches the game
// as the written key of the action it is the player's key for
// (writtenkeyof), where it comes in and before anything notes it, so that
// the rules, the recordings and their replays only ever see the written
// keys. The pads' buttons are not remapped: they hold the written keys.
//
// Two actions never share a key: remap refuses a key that another action
// has, and says which.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/keys/key_names.h"
#include "platform/keys/key_table.h"

namespace zk {

// The name an action is kept by (keys/ACTION in the settings).
constexpr const char* actionname(KeyAction action) {
    switch (action) {
    case KeyAction::walkForward: return "walkForward";
    case KeyAction::walkBack: return "walkBack";
    case KeyAction::turnLeft: return "turnLeft";
    case KeyAction::turnRight: return "turnRight";
    case KeyAction::jump: return "jump";
    case KeyAction::showOff: return "showOff";
    case KeyAction::slideCamera: return "slideCamera";
    case KeyAction::orbitCamera: return "orbitCamera";
    case KeyAction::tiltUp: return "tiltUp";
    case KeyAction::tiltDown: return "tiltDown";
    case KeyAction::restart: return "restart";
    case KeyAction::help: return "help";
    case KeyAction::shadow: return "shadow";
    case KeyAction::floorGrid: return "floorGrid";
    case KeyAction::view: return "view";
    case KeyAction::jumpMarker: return "jumpMarker";
    case KeyAction::runTime: return "runTime";
    case KeyAction::showWay: return "showWay";
    case KeyAction::ghost: return "ghost";
    case KeyAction::fullScreen: return "fullScreen";
    case KeyAction::nextLevel: return "nextLevel";
    case KeyAction::leaveLevel: return "leaveLevel";
    case KeyAction::pause: return "pause";
    case KeyAction::replayTwice: return "replayTwice";
    case KeyAction::replayFourTimes: return "replayFourTimes";
    case KeyAction::replaySkip: return "replaySkip";
    case KeyAction::soundMode: return "soundMode";
    case KeyAction::quit: return "quit";
    }
    return "";
}

namespace keyrows {
constexpr Gathered<KeyBinding> keyed() {
    Gathered<KeyBinding> keys;
    for (const KeyRow& row : kKeyTable)
        for (std::size_t i = 0; i < row.count; ++i)
            if (row.bindings[i].code != kNoKey) keys.add(row.bindings[i]);
    return keys;
}
}  // namespace keyrows

// Every binding a key does, in the table's order.
inline constexpr auto kKeyedBindings = keyrows::trimmed<keyrows::keyed>();

namespace keyrows {
constexpr bool everykeynamed() {
    for (const KeyBinding& written : kKeyedBindings)
        if (*keyname(written.code) == '\0') return false;
    return true;
}
}  // namespace keyrows
static_assert(keyrows::everykeynamed(), "a key of the table without a name in key_names.h cannot be kept");

namespace keyrows {
constexpr const KeyRow& rowof(KeyAction action) {
    for (const KeyRow& row : kKeyTable)
        for (std::size_t i = 0; i < row.count; ++i)
            if (row.bindings[i].action == action) return row;
    return kKeyTable[0];
}
}  // namespace keyrows

// What action does, in words of its own (English, marked for the
// translators under "keys"): its row's, but for the actions that share a row.
constexpr const char* actionwords(KeyAction action) {
    switch (action) {
    case KeyAction::walkForward: return keytext("keys", "Walk forward");
    case KeyAction::walkBack: return keytext("keys", "Walk back");
    case KeyAction::turnLeft: return keytext("keys", "Turn left");
    case KeyAction::turnRight: return keytext("keys", "Turn right");
    case KeyAction::tiltUp: return keytext("keys", "Tilt the view up");
    case KeyAction::tiltDown: return keytext("keys", "Tilt the view down");
    case KeyAction::nextLevel: return keytext("keys", "Next level once won");
    case KeyAction::leaveLevel: return keytext("keys", "Back to the list of levels");
    case KeyAction::replayTwice: return keytext("keys", "Replay twice as fast");
    case KeyAction::replayFourTimes: return keytext("keys", "Replay four times as fast");
    case KeyAction::replaySkip: return keytext("keys", "Replay: stop after its last outcome");
    default: return keyrows::rowof(action).does;
    }
}

// The pad buttons of action's row ("" when a pad has none).
constexpr const char* padwords(KeyAction action) { return keyrows::rowof(action).pad; }

class PlayerKeys {
public:
    // A key for each binding of kKeyedBindings, in its order.
    using Keys = std::array<int16_t, kKeyedBindings.size()>;

    // Every action on its written key.
    constexpr PlayerKeys() { restore(); }

    // The written keys again.
    constexpr void restore() {
        for (std::size_t i = 0; i < kKeyedBindings.size(); ++i) keys_[i] = kKeyedBindings[i].code;
    }

    // Every action on its key of keys at once; false, with nothing changed,
    // when two share a key or one has no name.
    constexpr bool setall(const Keys& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (*keyname(keys[i]) == '\0') return false;
            for (std::size_t j = 0; j < i; ++j)
                if (keys[j] == keys[i]) return false;
        }
        keys_ = keys;
        return true;
    }

    // The player's key of action; kNoKey for an action no key does (a drag).
    constexpr int16_t keyof(KeyAction action) const {
        const std::optional<std::size_t> index = indexof(action);
        return index ? keys_[*index] : kNoKey;
    }
    // The action whose player's key code is, if any.
    constexpr std::optional<KeyAction> actionon(int16_t code) const {
        for (std::size_t i = 0; i < kKeyedBindings.size(); ++i)
            if (keys_[i] == code) return kKeyedBindings[i].action;
        return std::nullopt;
    }
    // Puts action on code, unless another action has code: then nothing
    // changes and that action is returned. A key without a name
    // (key_names.h) or an action no key does changes nothing either.
    constexpr std::optional<KeyAction> remap(KeyAction action, int16_t code) {
        const std::optional<KeyAction> holder = actionon(code);
        if (holder && *holder != action) return holder;
        const std::optional<std::size_t> index = indexof(action);
        if (index && *keyname(code) != '\0') keys_[*index] = code;
        return std::nullopt;
    }

    // What a key pressed on the keyboard reaches the game as: the written
    // key of the action it is the player's key for; nothing (kNoKey) for a
    // written key whose action the player has put on another key; any other
    // key as itself.
    constexpr int16_t writtenkeyof(int16_t pressed) const {
        if (const std::optional<KeyAction> action = actionon(pressed)) return keyfor(*action);
        for (const KeyBinding& written : kKeyedBindings)
            if (written.code == pressed) return kNoKey;
        return pressed;
    }

    // Whether action is on a key other than its written one.
    constexpr bool remapped(KeyAction action) const { return keyof(action) != keyfor(action); }

    constexpr bool operator==(const PlayerKeys&) const = default;

private:
    static constexpr std::optional<std::size_t> indexof(KeyAction action) {
        for (std::size_t i = 0; i < kKeyedBindings.size(); ++i)
            if (kKeyedBindings[i].action == action) return i;
        return std::nullopt;
    }
    // The written key of action, as the game reads it.
    static constexpr int16_t keyfor(KeyAction action) { return bindingof(action).code; }

    Keys keys_{};
};

// The keys of row, as the player plays them, in the words of translate (a
// text marked under "keys" in the player's language): the row's own words
// while no action of it is remapped ("Up, Down"), else the names of its
// keys one after the other ("W, Down").
template <typename Translate>
std::string playerkeywords(const KeyRow& row, const PlayerKeys& keys, const Translate& translate) {
    bool remapped = false;
    for (std::size_t i = 0; i < row.count; ++i)
        remapped = remapped || (row.bindings[i].code != kNoKey && keys.remapped(row.bindings[i].action));
    if (!remapped) return translate(row.keys);
    std::string words;
    for (std::size_t i = 0; i < row.count; ++i)
        words += (i ? ", " : "") + std::string(translate(keyname(keys.keyof(row.bindings[i].action))));
    return words;
}

}  // namespace zk
