/*
 * Turns the sound mode into the word it is kept by and back, and reads the levels a run starts
 * with. The words are spelled in modename alone: modenamed searches by it, keptlevels offers the
 * same words as choices and keepmode writes them, so reading and writing cannot drift apart.
 */
#include "sound/sound_levels.h"

namespace zk {

namespace {

constexpr SoundMode kModes[] = {SoundMode::all, SoundMode::effects, SoundMode::off};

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
    // The match is exact, capitals included: "Effects" finds nothing, and keptlevels then falls
    // back on the default mode.
    for (const SoundMode mode : kModes)
        if (name == modename(mode)) return mode;
    return std::nullopt;
}

SoundLevels keptlevels(const KeptSettings& kept) {
    SoundLevels levels;
    // By the kept settings' rule: a value the game cannot take is its
    // default, said once.
    levels.mode =
        modenamed(kept.keptChoice(kKeptSoundMode, modename(levels.mode),
                                  {modename(SoundMode::all), modename(SoundMode::effects), modename(SoundMode::off)}))
            .value_or(levels.mode);
    // levels still holds its default here, which is handed over as the fallback.
    levels.music = kept.keptNumber(kKeptMusicVolume, levels.music, 0, kMaxVolume);
    levels.effects = kept.keptNumber(kKeptEffectsVolume, levels.effects, 0, kMaxVolume);
    return levels;
}

void keepmode(KeptSettings& kept, SoundMode mode) { kept.keepText(kKeptSoundMode, modename(mode)); }

}  // namespace zk
