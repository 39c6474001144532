#include "sound/sound_levels.h"

#include <charconv>

namespace zk {

namespace {

constexpr SoundMode kModes[] = {SoundMode::all, SoundMode::effects, SoundMode::off};

// A volume kept as text: a whole number from 0 to 100, else fallback.
int keptvolume(const KeptSettings& kept, const char* name, int fallback) {
    const std::string text = kept.keptText(name);
    int volume = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, volume);
    if (text.empty() || error != std::errc() || stop != end || volume < 0 || volume > kMaxVolume) return fallback;
    return volume;
}

}  // namespace

SoundMode nextmode(SoundMode mode) {
    switch (mode) {
    case SoundMode::all: return SoundMode::effects;
    case SoundMode::effects: return SoundMode::off;
    case SoundMode::off: return SoundMode::all;
    }
    return SoundMode::all;
}

const char* modename(SoundMode mode) {
    switch (mode) {
    case SoundMode::all: return "all";
    case SoundMode::effects: return "effects";
    case SoundMode::off: return "off";
    }
    return "all";
}

std::optional<SoundMode> modenamed(const std::string& name) {
    for (const SoundMode mode : kModes)
        if (name == modename(mode)) return mode;
    return std::nullopt;
}

SoundLevels keptlevels(const KeptSettings& kept) {
    SoundLevels levels;
    levels.mode = modenamed(kept.keptText(kKeptSoundMode)).value_or(levels.mode);
    levels.music = keptvolume(kept, kKeptMusicVolume, levels.music);
    levels.effects = keptvolume(kept, kKeptEffectsVolume, levels.effects);
    return levels;
}

void keepmode(KeptSettings& kept, SoundMode mode) { kept.keepText(kKeptSoundMode, modename(mode)); }

}  // namespace zk
