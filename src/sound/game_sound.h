#pragma once
// A game's sound: the desktop's audio device opened with the game window and
// closed with it, playing what each step of the rules told
// (game/step_events.h) and the music, at the levels the player keeps
// (sound/sound_levels.h). It hears the steps the game plays and no other
// (not the landing ring's look-ahead, not zeffik-replay), so a run played
// back on screen sounds as it did. It never reads or changes the rules'
// state.

#include <memory>

#include "game/step_events.h"
#include "platform/runtime/kept_settings.h"
#include "sound/sound_cues.h"
#include "sound/sound_levels.h"
#include "sound/sound_output.h"

namespace zk {

class GameSound {
public:
    // Opens the device at the levels kept in kept, which outlives it.
    explicit GameSound(KeptSettings& kept, std::FILE* said = stderr);

    // Plays the sounds of a step that events tell. True when a device plays
    // the game's sound: the outcome's beep is then its own sound (or none,
    // when the player silenced it), not the toolkit's bell.
    bool hear(const StepEvents& events);
    // Once a frame: the device lost or back (sound/sound_output.h).
    void check() { output_.check(); }

    SoundMode mode() const { return output_.levels().mode; }
    // The mode from now on, kept for the next run.
    void setmode(SoundMode mode);

    SoundOutput& output() { return output_; }

private:
    KeptSettings& kept_;
    SoundOutput output_;
    SoundCues cues_;
};

}  // namespace zk
