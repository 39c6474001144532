#pragma once
// The desktop's audio device, through SDL2's audio (PipeWire, PulseAudio or
// ALSA as the desktop has it; SDL_AUDIODRIVER picks another), playing the
// game's sounds (sound/sound_bank.h) through a mixer of its own
// (sound/mixer.h) on SDL's audio thread. Open from its making to its end.
//
// It never fails the game: with no device, a driver that fails or a device
// lost while playing it plays on without sound and says so once on standard
// error, with SDL's reason; a device that comes back (SDL sees the devices
// change) is opened again. Anyone may make one to play a sound (the game,
// the settings' volume sliders); two at once are two streams.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "sound/mixer.h"
#include "sound/sound_bank.h"
#include "sound/sound_levels.h"

namespace zk {

class SoundOutput {
public:
    // The stream: 48 kHz, in buffers of 512 frames (about 11 ms), so that a
    // sound starts within two buffers of being handed over.
    static constexpr int kRate = 48000;
    static constexpr int kBufferFrames = 512;
    // How often a lost device is looked for again.
    static constexpr std::chrono::milliseconds kLookAgainEvery{1000};

    // Opens the device, at levels; faults go to said.
    explicit SoundOutput(const SoundLevels& levels, std::FILE* said = stderr);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Whether a device plays the stream now.
    bool playing() const;
    // Starts sound, at loudness times the effects' volume.
    void play(Sound sound, float loudness = 1.0f) { play(Cue{sound, loudness}); }
    void play(const Cue& cue);
    const SoundLevels& levels() const { return levels_; }
    void setlevels(const SoundLevels& levels);
    // Once a frame or so: a device lost is said and closed; one that came
    // back is opened again. Quick: no device is opened more often than
    // kLookAgainEvery, and only when the devices changed.
    void check();

    // The frames of the stream mixed so far (for a test of how soon a sound
    // starts).
    uint64_t mixed() const { return mixer_.mixed(); }

private:
    bool open(bool sayfault);
    void close();
    void say(const std::string& fault);

    std::FILE* said_;
    SoundLevels levels_;
    SoundBank bank_;
    Mixer mixer_;
    bool started_ = false;  // SDL's audio part
    uint32_t device_ = 0;
    int devices_ = 0;  // output devices SDL saw when the last one failed or went
    std::chrono::steady_clock::time_point lookedat_{};
};

}  // namespace zk
