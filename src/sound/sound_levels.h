#pragma once
// What the player hears: the mode M cycles through and the two volumes, and
// where they are kept between runs (platform/runtime/kept_settings.h:
// "sound/mode" is "all", "effects" or "off"; "sound/music" and
// "sound/effects" are whole numbers from 0 to 100).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/kept_settings.h"

namespace zk {

enum class SoundMode : uint8_t {
    all,      // music and sounds
    effects,  // sounds only
    off,      // silent
};

inline constexpr const char* kKeptSoundMode = "sound/mode";
inline constexpr const char* kKeptMusicVolume = "sound/music";
inline constexpr const char* kKeptEffectsVolume = "sound/effects";

// The volumes a new player starts with.
inline constexpr int kDefaultMusicVolume = 60;
inline constexpr int kDefaultEffectsVolume = 80;
inline constexpr int kMaxVolume = 100;

struct SoundLevels {
    SoundMode mode = SoundMode::all;
    int music = kDefaultMusicVolume;      // 0 to 100
    int effects = kDefaultEffectsVolume;  // 0 to 100

    bool musicheard() const { return mode == SoundMode::all && music > 0; }
    bool effectsheard() const { return mode != SoundMode::off && effects > 0; }
    bool operator==(const SoundLevels&) const = default;
};

// The mode after mode, as M goes: music and sounds, sounds only, silent,
// and round again.
SoundMode nextmode(SoundMode mode);

// The mode's name in the settings, and the mode a name stands for.
const char* modename(SoundMode mode);
std::optional<SoundMode> modenamed(const std::string& name);

// The levels kept in kept; a value missing or not understood is its default.
SoundLevels keptlevels(const KeptSettings& kept);
// Keeps mode in kept (M's choice; the volumes are the settings dialog's).
void keepmode(KeptSettings& kept, SoundMode mode);

}  // namespace zk
