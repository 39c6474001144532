#pragma once
// Every sound the game plays, made in code when sound starts: the same
// samples on every run and every machine (no random source but a fixed
// sequence, no file read). Each is one channel of float samples between -1
// and 1 at the rate asked for; the music is a loop whose end runs on into
// its start.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

enum class Sound : uint8_t {
    footstep,
    takeoff,
    softlanding,  // after a short drop
    hardlanding,  // after a long one
    bump,         // walking into a block's side
    win,          // the win jingle, with "You Win"
    lose,         // with "You Lose"
    music,        // the loop under the game
};
inline constexpr std::size_t kSoundCount = 8;
inline constexpr Sound kSounds[kSoundCount] = {Sound::footstep, Sound::takeoff, Sound::softlanding, Sound::hardlanding,
                                               Sound::bump,     Sound::win,     Sound::lose,        Sound::music};

struct SoundBank {
    int rate = 0;  // samples a second
    std::array<std::vector<float>, kSoundCount> samples;

    const std::vector<float>& of(Sound sound) const { return samples[std::size_t(sound)]; }
};

// Every sound at rate samples a second.
SoundBank makesounds(int rate);

}  // namespace zk
