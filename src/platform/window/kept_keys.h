#pragma once
// The player's keys as the settings keep them: one entry a remapped action,
// keys/ACTION (keys/jump), holding the key's name (platform/keys/key_names.h).
// An entry that names no key, or a key that another action has, is odd: that
// action is on its written key, as the kept settings' rule says
// (runtime/kept_settings.h), and the entry stays in the file as it is.

#include <cstdint>
#include <string>

#include "platform/keys/player_keys.h"
#include "platform/runtime/kept_settings.h"

namespace zk {

// The settings' name of action's key.
std::string keptkeyname(KeyAction action);

PlayerKeys keptkeys(const KeptSettings& kept);
// Keeps code as action's key.
void keepkey(KeptSettings& kept, KeyAction action, int16_t code);
// Keeps every action on its key in keys (all written after "Restore
// defaults").
void keepkeys(KeptSettings& kept, const PlayerKeys& keys);

}  // namespace zk
