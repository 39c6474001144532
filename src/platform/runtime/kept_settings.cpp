#include "platform/runtime/kept_settings.h"

namespace zk {

std::string KeptSettings::keptText(const std::string& name, const std::string& fallback) const {
    return value(name).value_or(fallback);
}

bool KeptSettings::keptSwitch(const std::string& name, bool fallback) const {
    const std::string text = keptText(name);
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
}

}  // namespace zk
