/*
 * Passes reads and writes of named texts to one shared store pointer, which must outlive its use
 * here. Switches travel through the text functions as words.
 */
#include "platform/runtime/kept_settings.h"

namespace zk {

namespace {
KeptSettings* installed = nullptr;
}  // namespace

void setKeptSettings(KeptSettings* store) { installed = store; }

std::string keptText(const std::string& name, const std::string& fallback) {
    if (!installed) return fallback;
    return installed->value(name).value_or(fallback);
}

void keepText(const std::string& name, const std::string& value) {
    if (installed) installed->setValue(name, value);
}

bool keptSwitch(const std::string& name, bool fallback) {
    // A name without a value gives an empty text, which matches neither word and so ends at
    // fallback.
    const std::string text = keptText(name);
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
}

void keepSwitch(const std::string& name, bool on) { keepText(name, on ? "true" : "false"); }

}  // namespace zk
