#pragma once
// What the game keeps for the player from one run to the next: switches and
// choices by name ("overlays/shadow", "launcher/level"). The game's main()
// installs a store in the player's configuration folder; without one (tools,
// tests) nothing is kept and every value is its default.
//
// A store never fails the game: a value it cannot read is its default, and a
// value it cannot write is forgotten.

#include <optional>
#include <string>

namespace zk {

class KeptSettings {
public:
    virtual ~KeptSettings() = default;
    virtual std::optional<std::string> value(const std::string& name) const = 0;
    virtual void setValue(const std::string& name, const std::string& value) = 0;
};

// Installs store (not owned); nullptr keeps nothing.
void setKeptSettings(KeptSettings* store);

std::string keptText(const std::string& name, const std::string& fallback = {});
void keepText(const std::string& name, const std::string& value);
// A switch is kept as "true" or "false"; any other text reads as fallback.
bool keptSwitch(const std::string& name, bool fallback);
void keepSwitch(const std::string& name, bool on);

}  // namespace zk
