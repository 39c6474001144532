// The sound on SDL's own stand-ins for a sound card: the disk driver, which
// writes the stream to a file as a card would play it, and a driver that
// does not exist. The game plays on in every case.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"
#include "kept_in_memory.h"
#include "sound/game_sound.h"
#include "sound/sound_output.h"
#include "world/run/pass_hooks.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;

// What a SoundOutput says on standard error, written to a file of its own.
class Said {
public:
    Said() : file_(std::tmpfile()) {}
    ~Said() { std::fclose(file_); }
    Said(const Said&) = delete;
    Said& operator=(const Said&) = delete;
    std::FILE* file() const { return file_; }
    std::string text() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string out;
        for (int c; (c = std::fgetc(file_)) != EOF;) out += char(c);
        return out;
    }

private:
    std::FILE* file_;
};

// SDL's audio driver for the test, as the player sets it.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver, const std::string& file = {}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        if (!file.empty()) setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // The disk driver waits this many milliseconds after each buffer of
        // about 11: the stream runs five times as fast as it plays.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    ~AudioDriver() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

// Waits until condition holds, a few minutes at most.
template <typename Condition>
bool waitfor(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

TEST(SoundDevice, ThatDoesNotExistLeavesTheGameSilentAndSaysSoOnce) {
    const AudioDriver driver("no-such-driver");
    Said said;
    SoundOutput output({}, said.file());
    EXPECT_FALSE(output.playing());
    output.play(Sound::win);
    for (int i = 0; i < 3; ++i) output.check();
    const std::string text = said.text();
    EXPECT_EQ(text.rfind("Zeffik3D: playing on without sound: ", 0), 0u) << text;
    EXPECT_NE(text.find("no-such-driver"), std::string::npos) << "SDL's reason: " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST(SoundDevice, LostWhilePlayingIsSaidOnceAndTheGamePlaysOnSilently) {
    // A disk that takes nothing: the driver gives its device up.
    const AudioDriver driver("disk", "/dev/full");
    Said said;
    SoundOutput output({}, said.file());
    EXPECT_TRUE(output.playing());
    EXPECT_TRUE(waitfor([&] {
        output.check();
        return !output.playing();
    }));
    for (int i = 0; i < 3; ++i) output.check();
    output.play(Sound::bump);
    EXPECT_EQ(said.text(), "Zeffik3D: playing on without sound: the sound device went away\n");
}

// The stream as the disk driver wrote it: 48 kHz, two channels of floats.
std::vector<float> leftchannel(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> both;
    float frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) both.push_back(frame[0]);
    return both;
}

// The stretches of stream that are not silent, as [first, last] frames;
// gaps under 5 ms (a wave crossing zero) are within one sound.
std::vector<std::pair<std::size_t, std::size_t>> soundsin(const std::vector<float>& stream) {
    constexpr std::size_t kGap = SoundOutput::kRate / 200;
    std::vector<std::pair<std::size_t, std::size_t>> sounds;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (std::abs(stream[i]) < 1e-4f) continue;
        if (!sounds.empty() && i - sounds.back().second <= kGap)
            sounds.back().second = i;
        else
            sounds.push_back({i, i});
    }
    return sounds;
}

class WinningJump : public GameTest {
protected:
    void TearDown() override {
        fs::remove(file_);
        GameTest::TearDown();
    }
    fs::path file_ = fs::temp_directory_path() / ("zeffik-sound-" + std::to_string(getpid()) + ".raw");
};

// Up and Space onto the win block (the rules step's own case): the footstep
// of the first step, the take-off, then the landing with the win, each a
// sound of its own with silence between, each starting within 30 ms of the
// step that told it; and the toolkit's bell stays silent.
TEST_F(WinningJump, SoundsThroughTheDiskDriverAsItWasPlayed) {
    const AudioDriver driver("disk", file_.string());
    KeptInMemory kept;
    kept.setValue("sound/mode", "effects");
    addBlock(4, 0, 2, 0);
    std::vector<uint64_t> handed;  // where the stream was when each was told
    std::vector<std::string> told;
    uint64_t winsends = 0;
    {
        GameSound sound(kept);
        ASSERT_TRUE(sound.output().playing());
        PassHooks hooks;
        hooks.heard = [&](const StepEvents& e) {
            if (e.walkstep == 1 || e.tookoff || e.won()) {
                handed.push_back(sound.output().mixed());
                told.push_back(e.won() ? "won" : e.tookoff ? "tookoff" : "step");
            }
            return sound.hear(e);
        };
        // The rules' clock is the stream's: a step for each buffer mixed.
        const auto streamms = [&] { return int32_t(sound.output().mixed() * 1000 / SoundOutput::kRate); };
        ticks = 1000 + streamms();
        playstep(game, hooks);
        hold(vbKeyUp);
        hold(vbKeySpace);
        for (int i = 0; i < 1000 && (!winsends || sound.output().mixed() < winsends); ++i) {
            const uint64_t seen = sound.output().mixed();
            ASSERT_TRUE(waitfor([&] { return sound.output().mixed() > seen; }));
            ticks = 1000 + streamms();
            const StepEvents e = playstep(game, hooks);
            if (e.won()) {
                release(vbKeySpace);
                release(vbKeyUp);
                // The jingle plays out before the device closes.
                winsends = sound.output().mixed() + SoundOutput::kRate;
            }
        }
    }
    ASSERT_EQ(told, (std::vector<std::string>{"step", "tookoff", "won"}));
    EXPECT_EQ(toolkit.events, std::vector<std::string>{kWin});

    const auto sounds = soundsin(leftchannel(file_));
    ASSERT_EQ(sounds.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(told[i]);
        EXPECT_GE(sounds[i].first, handed[i]);
        EXPECT_LE(sounds[i].first - handed[i], std::size_t(0.030 * SoundOutput::kRate));
        // Silence between one and the next, 20 ms at least.
        if (i > 0) {
            EXPECT_GE(sounds[i].first - sounds[i - 1].second, std::size_t(0.020 * SoundOutput::kRate));
        }
    }
}

}  // namespace
}  // namespace zk::test
