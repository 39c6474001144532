#pragma once
// A store of kept settings in memory, for a game's files to keep their
// settings in (GameFiles::keepSettingsIn).

#include <map>
#include <optional>
#include <string>

#include "platform/runtime/kept_settings.h"

namespace zk::test {

class KeptInMemory : public KeptSettings {
public:
    KeptInMemory() = default;
    KeptInMemory(const KeptInMemory&) = delete;
    KeptInMemory& operator=(const KeptInMemory&) = delete;

    // A name not in the map gives nullopt; one set to "" gives an empty string.
    std::optional<std::string> value(const std::string& name) const override {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void setValue(const std::string& name, const std::string& value) override { values[name] = value; }

    std::map<std::string, std::string> values;
};

}  // namespace zk::test
