#pragma once
// The game's sounds mixed into one stream: the effects started by cues, each
// on a voice of its own, and the music looping under them, at the player's
// levels. The game's thread hands cues and levels over (play, setlevels)
// without waiting: they pass through a queue that the audio thread empties
// at its next buffer (mix), so a frame is never held up by the mixing.
// Whatever plays at once, the stream stays inside -1 to 1: a limiter turns
// the whole mix down at once where it would go past kCeiling, and back up
// slowly.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "sound/sound_bank.h"
#include "sound/sound_cues.h"
#include "sound/sound_levels.h"

namespace zk {

class Mixer {
public:
    // The loudest the stream ever gets.
    static constexpr float kCeiling = 0.95f;
    // Effects playing at once; a new one past that takes the oldest's voice.
    static constexpr std::size_t kVoices = 12;
    // Cues waiting for the audio thread; one more is dropped.
    static constexpr std::size_t kQueued = 64;

    // Plays bank's sounds, which outlive it.
    explicit Mixer(const SoundBank& bank);

    // From the game's thread (one thread only): starts cue at the next buffer.
    void play(const Cue& cue);
    // From any thread: the levels from the next buffer on.
    void setlevels(const SoundLevels& levels);

    // From the audio thread: the next frames frames of the stream, each
    // channels samples (the same on all), into out.
    void mix(float* out, std::size_t frames, std::size_t channels);
    // Frames mixed so far: where in the stream the next buffer starts.
    uint64_t mixed() const { return mixed_.load(std::memory_order_acquire); }

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t at = 0;
        float gain = 0;
        uint64_t started = 0;
    };
    void start(const Cue& cue, float effects);

    const SoundBank& bank_;
    // The queue from the game's thread to the audio thread: the game writes
    // at head_, the audio thread reads at tail_.
    std::array<Cue, kQueued> queue_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
    std::atomic<uint8_t> mode_{uint8_t(SoundMode::all)};
    std::atomic<int> music_{kDefaultMusicVolume};
    std::atomic<int> effects_{kDefaultEffectsVolume};
    std::atomic<uint64_t> mixed_{0};
    // The audio thread's own.
    std::array<Voice, kVoices> voices_{};
    uint64_t starts_ = 0;
    std::size_t musicat_ = 0;
    float limit_ = 1.0f;
};

// The gain of a volume of 0 to 100: by its square, as loudness is heard.
float volumegain(int volume);

}  // namespace zk
