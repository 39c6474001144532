#pragma once
// What the game keeps for the player from one run to the next: switches and
// choices by name ("overlays/shadow", "launcher/level"). The game's main()
// puts a store in the player's configuration folder into its game's files
// (game_files.h); without one (tools, tests) nothing is kept and every value
// is its default.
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

    std::string keptText(const std::string& name, const std::string& fallback = {}) const;
    void keepText(const std::string& name, const std::string& value) { setValue(name, value); }
    // A switch is kept as "true" or "false"; any other text reads as fallback.
    bool keptSwitch(const std::string& name, bool fallback) const;
    void keepSwitch(const std::string& name, bool on) { keepText(name, on ? "true" : "false"); }
};

// Keeps nothing: every value is its default.
class NothingKept : public KeptSettings {
public:
    std::optional<std::string> value(const std::string&) const override { return std::nullopt; }
    void setValue(const std::string&, const std::string&) override {}
};

}  // namespace zk
