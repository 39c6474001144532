// Which sounds the rules' steps make, the sounds themselves, the mix at its
// loudest and the levels the player keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kept_in_memory.h"
#include "sound/mixer.h"
#include "sound/sound_bank.h"
#include "sound/sound_cues.h"
#include "sound/sound_levels.h"

namespace zk::test {
namespace {

const char* nameof(Sound sound) {
    switch (sound) {
    case Sound::footstep: return "footstep";
    case Sound::takeoff: return "takeoff";
    case Sound::softlanding: return "soft landing";
    case Sound::hardlanding: return "hard landing";
    case Sound::bump: return "bump";
    case Sound::win: return "win";
    case Sound::lose: return "lose";
    case Sound::music: return "music";
    }
    // Reached only by a value that is none of the enumerators above. With no default case in the
    // switch, a compiler that checks enum switches can point out a sound added without a name.
    return "?";
}

// A step that moved the walk cycle to frame, with the other events at their defaults. Frame 0
// stands for no walking: the first case below expects it to be as silent as an empty step.
StepEvents walked(int16_t frame) {
    StepEvents e;
    e.walkstep = frame;
    return e;
}
// Speed and outcome travel in one step, so a single landing can ask for two sounds.
StepEvents landed(float speed, Outcome outcome = Outcome::none) {
    StepEvents e;
    e.landed = speed;
    e.outcome = outcome;
    return e;
}
StepEvents tookoff() {
    StepEvents e;
    e.tookoff = true;
    return e;
}
// Built on walked(), so the step also carries a walk frame and may sound a footfall along with the
// bump.
StepEvents bumped(int16_t frame) {
    StepEvents e = walked(frame);
    e.bumped = true;
    return e;
}

// The two lists run in parallel: heard needs one entry for each step, silent ones included, or the
// comparison fails on length alone.
struct CueCase {
    const char* what;
    std::vector<StepEvents> steps;
    // The sounds of each step, "-" for none.
    std::vector<std::string> heard;
};

void PrintTo(const CueCase& c, std::ostream* out) { *out << c.what; }

class Cues : public ::testing::TestWithParam<CueCase> {};

// One SoundCues takes all steps of a case in order, because what a step sounds depends on the
// steps before it: frame 2 is silent after frame 1. Each case starts with a fresh one, so nothing
// carries over between cases.
TEST_P(Cues, AreTheSoundsOfWhatTheStepTold) {
    SoundCues cues;
    std::vector<std::string> heard;
    for (const StepEvents& step : GetParam().steps) {
        std::string words;
        // Cues are joined in the order they are returned, so "soft landing + win" also checks that
        // the landing comes before the outcome.
        for (const Cue& cue : cues.of(step)) words += (words.empty() ? "" : " + ") + std::string(nameof(cue.sound));
        heard.push_back(words.empty() ? "-" : words);
    }
    EXPECT_EQ(heard, GetParam().heard);
}

// The first walking step of a case sounds at any frame, here 1, 3, 9 and 20, and so does the first
// after a landing. After that a footfall sounds when the cycle reaches or passes 1 or 11 in either
// direction: 9 to 13 and 12 back to 10 both pass 11, while 20 back to 12 passes neither. A bump
// sounds again only after a step without one.
INSTANTIATE_TEST_SUITE_P(
    Steps, Cues,
    ::testing::Values(
        CueCase{"nothing happened", {StepEvents{}, walked(0)}, {"-", "-"}},
        // Twenty frames a cycle, a foot down at 1 and at 11; one sound for each,
        // however many frames a step moves on.
        CueCase{"walking",
                {walked(1), walked(2), walked(10), walked(11), walked(12), walked(20), walked(1), walked(4)},
                {"footstep", "-", "-", "footstep", "-", "-", "footstep", "-"}},
        CueCase{"walking back", {walked(20), walked(12), walked(10), walked(2)}, {"footstep", "-", "footstep", "-"}},
        CueCase{"a step that skips a footfall", {walked(9), walked(13)}, {"footstep", "footstep"}},
        CueCase{"a jump",
                {walked(3), tookoff(), StepEvents{}, landed(20), walked(4)},
                {"footstep", "takeoff", "-", "soft landing", "footstep"}},
        CueCase{"a long drop", {landed(kHardLandingSpeed)}, {"hard landing"}},
        CueCase{"a walk off an edge", {landed(17)}, {"soft landing"}},
        CueCase{"into a block's side and held there",
                {bumped(1), bumped(2), bumped(3), walked(4), bumped(5)},
                {"footstep + bump", "-", "-", "-", "bump"}},
        CueCase{"on the win block", {landed(8, Outcome::won)}, {"soft landing + win"}},
        CueCase{"on a radioactive block", {landed(30, Outcome::lost)}, {"hard landing + lose"}}),
    [](const auto& info) {
        // GoogleTest wants parameter names of letters, digits and underscores, each unique, so "a
        // long drop" becomes a_long_drop. The cast matters because isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The three landings go through the same SoundCues one after another, so each must sound although
// no takeoff lies between them. at(0) throws if a landing gives no cue, which fails the test
// instead of reading past the end.
TEST(Cues, ALandingIsLouderTheFasterItCameDown) {
    SoundCues cues;
    const float soft = cues.of(landed(10)).at(0).loudness;
    const float harder = cues.of(landed(20)).at(0).loudness;
    const float hardest = cues.of(landed(40)).at(0).loudness;
    EXPECT_LT(soft, harder);
    EXPECT_LT(harder, hardest);
    EXPECT_LE(hardest, 1.0f);
}

TEST(SoundBank, IsTheSameEveryTimeAndWithinFullScale) {
    const SoundBank one = makesounds(48000);
    const SoundBank two = makesounds(48000);
    for (const Sound sound : kSounds) {
        SCOPED_TRACE(nameof(sound));
        const std::vector<float>& s = one.of(sound);
        ASSERT_FALSE(s.empty());
        // Compared sample for sample without a tolerance, so making the sounds must not depend on
        // anything that changes between two calls.
        EXPECT_EQ(s, two.of(sound));
        float peak = 0;
        for (const float x : s) peak = std::max(peak, std::abs(x));
        // The lower bound rules out a sound that has samples but is practically silent.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        // A sound that is not the loop ends in silence, with no click.
        if (sound != Sound::music) {
            EXPECT_LT(std::abs(s.back()), 1e-3f);
        }
    }
    // The music runs on from its end into its start.
    const std::vector<float>& music = one.of(Sound::music);
    EXPECT_LT(std::abs(music.back() - music.front()), 0.05f);
    // A sound's length is fixed in seconds, not samples: 0.2 s at 44100 Hz is 8820 samples.
    // Rounding keeps an inexact 0.2 from costing one.
    EXPECT_EQ(makesounds(44100).of(Sound::takeoff).size(), std::size_t(std::lround(0.2 * 44100)));
}

// The peak of frames frames of mixer's stream, mixed a buffer of 512 at a time.
float peakof(Mixer& mixer, std::size_t frames, float* loudest = nullptr) {
    // Two interleaved channels: 512 frames take 1024 floats.
    std::vector<float> buffer(std::size_t{512} * 2);
    float peak = 0;
    // Whole buffers only, so the count is rounded up: 48000 frames become 94 buffers, or 48128
    // frames. The mixer's stream moves on by as much.
    for (std::size_t done = 0; done < frames; done += 512) {
        mixer.mix(buffer.data(), 512, 2);
        for (const float x : buffer) peak = std::max(peak, std::abs(x));
    }
    if (loudest) *loudest = peak;
    return peak;
}

TEST(Mixer, NeverGoesPastFullScaleWithEverySoundAtOnce) {
    const SoundBank bank = makesounds(48000);
    Mixer mixer(bank);
    mixer.setlevels({SoundMode::all, kMaxVolume, kMaxVolume});
    // Each effect on two voices at once, at its loudest, over the music.
    for (int twice = 0; twice < 2; ++twice)
        for (const Sound sound : kSounds)
            if (sound != Sound::music) mixer.play({sound, 1.0f});
    const float peak = peakof(mixer, 48000);
    EXPECT_LE(peak, Mixer::kCeiling);
    // It is the limiter that holds it there: the sum goes well past it.
    EXPECT_GT(peak, 0.8f * Mixer::kCeiling);
}

TEST(Mixer, PlaysWhatTheModeLetsThrough) {
    const SoundBank bank = makesounds(48000);
    // The two flags say what must be heard at these levels. A volume of 0 has to silence its part
    // just as the mode does.
    struct ModeCase {
        SoundLevels levels;
        bool music = false, effects = false;
    };
    const ModeCase cases[] = {
        {{SoundMode::all, 60, 80}, true, true},   {{SoundMode::effects, 60, 80}, false, true},
        {{SoundMode::off, 60, 80}, false, false}, {{SoundMode::all, 0, 80}, false, true},
        {{SoundMode::all, 60, 0}, true, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(modename(c.levels.mode)) + " " + std::to_string(c.levels.music) + " " +
                     std::to_string(c.levels.effects));
        // Two fresh mixers with the same levels play the same stretch, one without the bump, so
        // the difference in peak is the effect alone. Without music the first must be exactly
        // silent.
        Mixer quiet(bank);
        quiet.setlevels(c.levels);
        const float underneath = peakof(quiet, 4800);
        EXPECT_EQ(underneath > 0, c.music);
        Mixer played(bank);
        played.setlevels(c.levels);
        played.play({Sound::bump});
        EXPECT_EQ(peakof(played, 4800) > underneath + 0.01f, c.effects);
    }
}

TEST(Mixer, StartsACueAtTheNextBufferAndCountsTheFramesMixed) {
    const SoundBank bank = makesounds(48000);
    Mixer mixer(bank);
    // With the music kept out, the first sample above the threshold can only come from the
    // takeoff.
    mixer.setlevels({SoundMode::effects, 0, kMaxVolume});
    std::vector<float> buffer(std::size_t{512} * 2);
    mixer.mix(buffer.data(), 512, 2);
    // Frames are counted, not samples: 512, although 1024 floats were written.
    EXPECT_EQ(mixer.mixed(), 512u);
    mixer.play({Sound::takeoff});
    mixer.mix(buffer.data(), 512, 2);
    EXPECT_EQ(mixer.mixed(), 1024u);
    // Within the buffer's first two milliseconds, on both channels alike.
    const auto first = std::find_if(buffer.begin(), buffer.end(), [](float x) { return std::abs(x) > 1e-4f; });
    ASSERT_NE(first, buffer.end());
    // The distance is in interleaved floats: 2 ms at 48000 Hz are 96 frames, times two channels.
    EXPECT_LT(first - buffer.begin(), 2 * 96);
    for (std::size_t f = 0; f < 512; ++f) EXPECT_EQ(buffer[2 * f], buffer[2 * f + 1]);
}

struct KeptCase {
    std::map<std::string, std::string> kept;
    SoundLevels levels;
};

// Each setting falls back on its own: in the third case the music stays at 35 while the missing
// effects volume gets its default. Numbers out of range, trailing characters as in "5x" and an
// empty text all count as odd.
TEST(SoundLevels, AreReadFromTheSettingsAndAnOddValueIsItsDefault) {
    const KeptCase cases[] = {
        {{}, {SoundMode::all, kDefaultMusicVolume, kDefaultEffectsVolume}},
        {{{"sound/mode", "effects"}, {"sound/music", "0"}, {"sound/effects", "100"}}, {SoundMode::effects, 0, 100}},
        {{{"sound/mode", "off"}, {"sound/music", "35"}}, {SoundMode::off, 35, kDefaultEffectsVolume}},
        {{{"sound/mode", "loud"}, {"sound/music", "900"}, {"sound/effects", "-1"}},
         {SoundMode::all, kDefaultMusicVolume, kDefaultEffectsVolume}},
        {{{"sound/music", "5x"}, {"sound/effects", ""}}, {SoundMode::all, kDefaultMusicVolume, kDefaultEffectsVolume}},
    };
    for (const KeptCase& c : cases) {
        KeptInMemory kept;
        for (const auto& [name, value] : c.kept) kept.setValue(name, value);
        EXPECT_EQ(keptlevels(kept), c.levels);
    }
}

TEST(SoundLevels, MGoesRoundTheThreeModesAndKeepsTheModeAlone) {
    EXPECT_EQ(nextmode(SoundMode::all), SoundMode::effects);
    EXPECT_EQ(nextmode(SoundMode::effects), SoundMode::off);
    EXPECT_EQ(nextmode(SoundMode::off), SoundMode::all);
    KeptInMemory kept;
    // A value that reading would replace by the default. Finding it unchanged afterwards shows
    // that keepmode writes the mode only and does not read and store the volumes again.
    kept.setValue("sound/music", "900");
    keepmode(kept, SoundMode::effects);
    EXPECT_EQ(kept.value("sound/mode"), "effects");
    EXPECT_EQ(kept.value("sound/music"), "900");
}

}  // namespace
}  // namespace zk::test
