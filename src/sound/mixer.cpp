#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The share of the full stream each part has at full volume: the effects
// over the music, with room for a few at once before the limiter acts.
constexpr float kEffectsShare = 0.7f;
constexpr float kMusicShare = 0.6f;
// How fast the limiter turns the mix back up after it turned it down: the
// share of the way back to full each sample (about a tenth of a second).
constexpr float kLimiterRelease = 0.0003f;

}  // namespace

float volumegain(int volume) {
    const float v = float(std::clamp(volume, 0, kMaxVolume)) / float(kMaxVolume);
    return v * v;
}

Mixer::Mixer(const SoundBank& bank) : bank_(bank) {}

void Mixer::play(const Cue& cue) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t next = (head + 1) % kQueued;
    if (next == tail_.load(std::memory_order_acquire)) return;
    queue_[head] = cue;
    head_.store(next, std::memory_order_release);
}

void Mixer::setlevels(const SoundLevels& levels) {
    music_.store(levels.music, std::memory_order_relaxed);
    effects_.store(levels.effects, std::memory_order_relaxed);
    mode_.store(uint8_t(levels.mode), std::memory_order_release);
}

void Mixer::start(const Cue& cue, float effects) {
    if (effects <= 0) return;
    Voice* voice = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.samples) {
            voice = &v;
            break;
        }
        if (v.started < voice->started) voice = &v;
    }
    *voice = {&bank_.of(cue.sound), 0, effects * cue.loudness, ++starts_};
}

void Mixer::mix(float* out, std::size_t frames, std::size_t channels) {
    SoundLevels levels;
    levels.mode = SoundMode(mode_.load(std::memory_order_acquire));
    levels.music = music_.load(std::memory_order_relaxed);
    levels.effects = effects_.load(std::memory_order_relaxed);
    const float effects = levels.effectsheard() ? kEffectsShare * volumegain(levels.effects) : 0.0f;
    const float music = levels.musicheard() ? kMusicShare * volumegain(levels.music) : 0.0f;

    // Cues that came meanwhile start at this buffer's first frame; heard or
    // not, they leave the queue.
    for (std::size_t tail = tail_.load(std::memory_order_relaxed); tail != head_.load(std::memory_order_acquire);
         tail = (tail + 1) % kQueued) {
        start(queue_[tail], effects);
        tail_.store((tail + 1) % kQueued, std::memory_order_release);
    }
    if (effects <= 0)
        for (Voice& v : voices_) v.samples = nullptr;

    const std::vector<float>& loop = bank_.of(Sound::music);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (Voice& v : voices_) {
            if (!v.samples) continue;
            sum += (*v.samples)[v.at] * v.gain;
            if (++v.at == v.samples->size()) v.samples = nullptr;
        }
        // The music goes on where it was when it is turned back on.
        if (music > 0 && !loop.empty()) {
            sum += loop[musicat_] * music;
            musicat_ = (musicat_ + 1) % loop.size();
        }
        const float peak = std::abs(sum) * limit_;
        if (peak > kCeiling) limit_ = kCeiling / std::abs(sum);
        // (What rounding leaves past the ceiling is cut off.)
        const float sample = std::clamp(sum * limit_, -kCeiling, kCeiling);
        limit_ += (1.0f - limit_) * kLimiterRelease;
        for (std::size_t c = 0; c < channels; ++c) out[f * channels + c] = sample;
    }
    mixed_.fetch_add(frames, std::memory_order_acq_rel);
}

}  // namespace zk
