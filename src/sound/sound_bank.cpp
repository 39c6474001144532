#include "sound/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// How loud each sound is at its loudest (of full scale), in the order of
// Sound: the steps quieter than the jumps, a hard landing the loudest, the
// music under the effects.
constexpr float kPeaks[kSoundCount] = {0.6f, 0.7f, 0.75f, 0.95f, 0.7f, 0.85f, 0.85f, 0.7f};

// The music: four bars of four beats at this speed, looped.
constexpr double kMusicBeatsPerMinute = 112;
constexpr int kMusicBars = 4;

// A fixed sequence of values spread evenly between -1 and 1: the noise of
// the footsteps and the landings, the same on every run.
class Noise {
public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(int32_t(state_)) / 2147483648.0f;
    }

private:
    uint32_t state_ = 0x5eedu;
};

// A sound being written: seconds become sample positions, and what is added
// past the end of a loop goes on at its start.
class Track {
public:
    Track(int rate, double seconds, bool loops)
        : rate_(rate), samples_(std::size_t(std::lround(seconds * rate))), loops_(loops) {}

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return double(samples_.size()) / rate_; }

    // Adds value at sample i (from the start of the sound).
    void add(std::size_t i, double value) {
        if (loops_) i %= samples_.size();
        if (i < samples_.size()) samples_[i] += float(value);
    }
    std::vector<float> take() { return std::move(samples_); }

private:
    int rate_;
    std::vector<float> samples_;
    bool loops_;
};

// A tone from at (seconds) lasting length, its pitch gliding from one
// frequency to another (exponentially), with a short rise and a decay of
// time constant decay seconds; harmonics adds odd overtones (0: a pure sine,
// towards 1: a softened square).
struct Tone {
    double at = 0;
    double length = 0.1;
    double from = 440;
    double to = 440;
    double loudness = 0.5;
    double rise = 0.004;
    double decay = 0.05;
    double harmonics = 0;
};

void addtone(Track& track, const Tone& t) {
    const auto start = std::size_t(std::lround(t.at * track.rate()));
    // Past six time constants of its decay a tone is not heard.
    const auto count = std::size_t(std::lround(std::min(t.length, 6 * t.decay) * track.rate()));
    // The pitch and the decay move on by a factor each sample.
    const double glide = std::pow(t.to / t.from, 1.0 / (t.length * track.rate()));
    const double fade = std::exp(-1.0 / (t.decay * track.rate()));
    double frequency = t.from, decay = 1, phase = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double s = double(k) / track.rate();
        phase += kTau * frequency / track.rate();
        frequency *= glide;
        double wave = std::sin(phase);
        if (t.harmonics > 0) wave += t.harmonics * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        const double envelope = std::min(1.0, s / t.rise) * decay;
        decay *= fade;
        // The last millisecond fades out, so that no sound ends on a step.
        const double tail = std::min(1.0, double(count - k) / (0.001 * track.rate()));
        track.add(start + k, t.loudness * wave * envelope * tail);
    }
}

// Noise from at lasting length, made duller by a low-pass of smoothing
// (0: all of it, towards 1: only the lowest), decaying as a tone does.
struct Hiss {
    double at = 0;
    double length = 0.1;
    double loudness = 0.3;
    double smoothing = 0.8;
    double decay = 0.03;
};

void addhiss(Track& track, Noise& noise, const Hiss& h) {
    const auto start = std::size_t(std::lround(h.at * track.rate()));
    const auto count = std::size_t(std::lround(h.length * track.rate()));
    double low = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double s = double(k) / track.rate();
        low = h.smoothing * low + (1 - h.smoothing) * noise.next();
        const double tail = std::min(1.0, double(count - k) / (0.001 * track.rate()));
        track.add(start + k, h.loudness * low * std::exp(-s / h.decay) * tail);
    }
}

// The frequency of a note, in semitones from the A above middle C.
double note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

std::vector<float> footstep(int rate, Noise& noise) {
    Track t(rate, 0.09, false);
    addhiss(t, noise, {.length = 0.09, .loudness = 0.9, .smoothing = 0.85, .decay = 0.018});
    addtone(t, {.length = 0.07, .from = 110, .to = 70, .loudness = 0.25, .rise = 0.002, .decay = 0.02});
    return t.take();
}

std::vector<float> takeoff(int rate, Noise& noise) {
    Track t(rate, 0.2, false);
    addtone(t, {.length = 0.2, .from = 220, .to = 700, .loudness = 0.4, .rise = 0.01, .decay = 0.08});
    addhiss(t, noise, {.length = 0.15, .loudness = 0.25, .smoothing = 0.6, .decay = 0.05});
    return t.take();
}

std::vector<float> softlanding(int rate, Noise& noise) {
    Track t(rate, 0.14, false);
    addtone(t, {.length = 0.14, .from = 120, .to = 70, .loudness = 0.5, .rise = 0.002, .decay = 0.035});
    addhiss(t, noise, {.length = 0.08, .loudness = 0.5, .smoothing = 0.85, .decay = 0.02});
    return t.take();
}

std::vector<float> hardlanding(int rate, Noise& noise) {
    Track t(rate, 0.3, false);
    addtone(t, {.length = 0.3, .from = 85, .to = 40, .loudness = 0.6, .rise = 0.002, .decay = 0.08});
    addhiss(t, noise, {.length = 0.2, .loudness = 0.7, .smoothing = 0.9, .decay = 0.045});
    return t.take();
}

std::vector<float> bump(int rate) {
    Track t(rate, 0.1, false);
    addtone(t,
            {.length = 0.1, .from = 170, .to = 140, .loudness = 0.4, .rise = 0.002, .decay = 0.025, .harmonics = 0.8});
    return t.take();
}

// C, E, G, then the C above, held.
std::vector<float> win(int rate) {
    Track t(rate, 0.9, false);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const double f = note(notes[i]);
        addtone(t, {.at = 0.11 * i,
                    .length = last ? 0.55 : 0.2,
                    .from = f,
                    .to = f,
                    .loudness = 0.3,
                    .rise = 0.005,
                    .decay = last ? 0.25 : 0.09,
                    .harmonics = 0.3});
        addtone(t, {.at = 0.11 * i,
                    .length = last ? 0.55 : 0.2,
                    .from = 2 * f,
                    .to = 2 * f,
                    .loudness = 0.08,
                    .rise = 0.005,
                    .decay = last ? 0.15 : 0.06});
    }
    return t.take();
}

// Falling by semitones, the last one sliding down.
std::vector<float> lose(int rate) {
    Track t(rate, 0.95, false);
    const int notes[] = {-2, -3, -4};
    for (int i = 0; i < 3; ++i) {
        const double f = note(notes[i]);
        addtone(t, {.at = 0.17 * i,
                    .length = 0.16,
                    .from = f,
                    .to = f,
                    .loudness = 0.3,
                    .rise = 0.005,
                    .decay = 0.1,
                    .harmonics = 0.6});
    }
    addtone(t, {.at = 0.51,
                .length = 0.44,
                .from = note(-5),
                .to = note(-9),
                .loudness = 0.3,
                .rise = 0.005,
                .decay = 0.25,
                .harmonics = 0.6});
    return t.take();
}

// A bass note on each beat and a plucked tune over it, four bars (C, A
// minor, F, G), a tail that rings past the end heard again at the start.
std::vector<float> music(int rate) {
    const double beat = 60.0 / kMusicBeatsPerMinute;
    Track t(rate, beat * 4 * kMusicBars, true);
    const int roots[kMusicBars] = {-21, -24, -28, -26};  // C3, A2, F2, G2
    // The tune's eighth notes over each bar, in semitones from its root.
    const int tune[kMusicBars][8] = {
        {24, 28, 31, 28, 36, 31, 28, 31},
        {24, 27, 31, 27, 34, 31, 27, 24},
        {24, 28, 31, 33, 36, 33, 31, 28},
        {24, 26, 31, 35, 38, 35, 31, 26},
    };
    for (int bar = 0; bar < kMusicBars; ++bar) {
        for (int b = 0; b < 4; ++b) {
            const double at = (bar * 4 + b) * beat;
            const double f = note(roots[bar]);
            addtone(t, {.at = at,
                        .length = beat,
                        .from = f,
                        .to = f,
                        .loudness = b == 0 ? 0.35 : 0.25,
                        .rise = 0.01,
                        .decay = 0.3,
                        .harmonics = 0.2});
        }
        for (int e = 0; e < 8; ++e) {
            const double at = (bar * 4 + e * 0.5) * beat;
            const double f = note(roots[bar] + tune[bar][e]);
            addtone(t, {.at = at, .length = beat, .from = f, .to = f, .loudness = 0.15, .rise = 0.004, .decay = 0.12});
        }
    }
    return t.take();
}

}  // namespace

SoundBank makesounds(int rate) {
    SoundBank bank;
    bank.rate = rate;
    Noise noise;
    auto& s = bank.samples;
    s[std::size_t(Sound::footstep)] = footstep(rate, noise);
    s[std::size_t(Sound::takeoff)] = takeoff(rate, noise);
    s[std::size_t(Sound::softlanding)] = softlanding(rate, noise);
    s[std::size_t(Sound::hardlanding)] = hardlanding(rate, noise);
    s[std::size_t(Sound::bump)] = bump(rate);
    s[std::size_t(Sound::win)] = win(rate);
    s[std::size_t(Sound::lose)] = lose(rate);
    s[std::size_t(Sound::music)] = music(rate);
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        float peak = 0;
        for (const float x : s[i]) peak = std::max(peak, std::abs(x));
        if (peak > 0)
            for (float& x : s[i]) x *= kPeaks[i] / peak;
    }
    return bank;
}

}  // namespace zk
