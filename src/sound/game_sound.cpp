/*
 * Turns each step's events into cues for the output, and applies and keeps the sound mode.
 */
#include "sound/game_sound.h"

namespace zk {

GameSound::GameSound(KeptSettings& kept, std::FILE* said) : kept_(kept), output_(keptlevels(kept), said) {}

bool GameSound::hear(const StepEvents& events) {
    for (const Cue& cue : cues_.of(events)) output_.play(cue);
    return output_.playing();
}

void GameSound::setmode(SoundMode mode) {
    // Changes a copy of the current levels, so both volumes stay as set.
    SoundLevels levels = output_.levels();
    levels.mode = mode;
    output_.setlevels(levels);
    keepmode(kept_, mode);
}

}  // namespace zk
