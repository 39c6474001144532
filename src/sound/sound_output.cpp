#include "sound/sound_output.h"

#include <SDL.h>

namespace zk {

namespace {

void fill(void* mixer, Uint8* stream, int bytes) {
    const auto frames = std::size_t(bytes) / (2 * sizeof(float));
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames, 2);
}

}  // namespace

SoundOutput::SoundOutput(const SoundLevels& levels, std::FILE* said)
    : said_(said), levels_(levels), bank_(makesounds(kRate)), mixer_(bank_) {
    mixer_.setlevels(levels_);
    // Qt and the game own the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zeffik3D");
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_) {
        say(SDL_GetError());
        return;
    }
    open(true);
}

SoundOutput::~SoundOutput() {
    close();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutput::open(bool sayfault) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = fill;
    want.userdata = &mixer_;
    // No changes allowed: SDL converts to what the device takes.
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        devices_ = SDL_GetNumAudioDevices(0);
        if (sayfault) say(SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundOutput::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SoundOutput::say(const std::string& fault) {
    std::fprintf(said_, "Zeffik3D: playing on without sound: %s\n", fault.c_str());
    std::fflush(said_);
}

bool SoundOutput::playing() const { return device_ != 0; }

void SoundOutput::play(const Cue& cue) {
    if (device_ != 0) mixer_.play(cue);
}

void SoundOutput::setlevels(const SoundLevels& levels) {
    levels_ = levels;
    mixer_.setlevels(levels);
}

void SoundOutput::check() {
    if (!started_) return;
    if (device_ != 0) {
        if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
        // SDL tells no reason for a device that went.
        say("the sound device went away");
        close();
        devices_ = SDL_GetNumAudioDevices(0);
        lookedat_ = std::chrono::steady_clock::now();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lookedat_ < kLookAgainEvery) return;
    lookedat_ = now;
    // Opening a device that is not there can take long and may make the
    // sound system's own noise: only when the devices changed.
    if (SDL_GetNumAudioDevices(0) == devices_) return;
    open(false);
}

}  // namespace zk
