#include "platform/gamepad/gamepads.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include <SDL2/SDL.h>

namespace zk {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;
// How far the left stick must lean for an arrow key: half way.
constexpr int kStickKeyThreshold = 16384;
// The right stick's rest: a worn stick seldom centres exactly.
constexpr int kLookDeadZone = 8000;
// A longer gap between two polls (a level loading, a message box up) moves
// the camera no further than this.
constexpr auto kLongestLookStep = std::chrono::milliseconds(100);

struct Pad {
    SDL_GameController* controller = nullptr;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    std::array<int, SDL_CONTROLLER_AXIS_MAX> axes{};
};

// Whether pad holds input (a key's input: the right stick is no key).
bool holds(const Pad& pad, PadInput input) {
    const auto& b = pad.buttons;
    const auto& a = pad.axes;
    switch (input) {
    case PadInput::dpadUp: return b[SDL_CONTROLLER_BUTTON_DPAD_UP];
    case PadInput::dpadDown: return b[SDL_CONTROLLER_BUTTON_DPAD_DOWN];
    case PadInput::dpadLeft: return b[SDL_CONTROLLER_BUTTON_DPAD_LEFT];
    case PadInput::dpadRight: return b[SDL_CONTROLLER_BUTTON_DPAD_RIGHT];
    case PadInput::leftStickUp: return a[SDL_CONTROLLER_AXIS_LEFTY] <= -kStickKeyThreshold;
    case PadInput::leftStickDown: return a[SDL_CONTROLLER_AXIS_LEFTY] >= kStickKeyThreshold;
    case PadInput::leftStickLeft: return a[SDL_CONTROLLER_AXIS_LEFTX] <= -kStickKeyThreshold;
    case PadInput::leftStickRight: return a[SDL_CONTROLLER_AXIS_LEFTX] >= kStickKeyThreshold;
    case PadInput::south: return b[SDL_CONTROLLER_BUTTON_A];
    case PadInput::west: return b[SDL_CONTROLLER_BUTTON_X];
    case PadInput::north: return b[SDL_CONTROLLER_BUTTON_Y];
    case PadInput::east: return b[SDL_CONTROLLER_BUTTON_B];
    case PadInput::back: return b[SDL_CONTROLLER_BUTTON_BACK];
    case PadInput::start: return b[SDL_CONTROLLER_BUTTON_START];
    case PadInput::leftShoulder: return b[SDL_CONTROLLER_BUTTON_LEFTSHOULDER];
    case PadInput::none:
    case PadInput::rightStickUpDown:
    case PadInput::rightStickSideways: return false;
    }
    return false;
}

// Whether pad holds key code: any of the pad map's inputs for it.
bool holds(const Pad& pad, int16_t code) {
    for (const PadBinding& binding : kPadMap)
        if (binding.code == code && holds(pad, binding.pad)) return true;
    return false;
}

// An axis off its dead zone, from -1 to 1.
double tilt(int value) {
    const int size = std::abs(value);
    if (size <= kLookDeadZone) return 0;
    const double t = double(std::min(size, 32767) - kLookDeadZone) / (32767 - kLookDeadZone);
    return value < 0 ? -t : t;
}

}  // namespace

struct Gamepads::State {
    bool available = false;
    std::map<SDL_JoystickID, Pad> pads;
    std::array<bool, std::size(kPadKeys)> held{};
    bool looking = false;
    bool polling = false;
    bool polled = false;
    std::chrono::steady_clock::time_point lastPoll;

    void open(int deviceIndex) {
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (pads.count(id)) {  // already open: SDL counts the second opening
            SDL_GameControllerClose(controller);
            return;
        }
        Pad& pad = pads[id];
        pad.controller = controller;
        // A pad may come in with a button already down.
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            pad.buttons[b] = SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b));
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
            pad.axes[a] = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a));
    }

    void close(SDL_JoystickID id) {
        auto it = pads.find(id);
        if (it == pads.end()) return;
        SDL_GameControllerClose(it->second.controller);
        pads.erase(it);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto it = pads.find(event.cbutton.which);
                it != pads.end() && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
                it->second.buttons[event.cbutton.button] = event.cbutton.state == SDL_PRESSED;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = pads.find(event.caxis.which); it != pads.end() && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                it->second.axes[event.caxis.axis] = event.caxis.value;
            break;
        default: break;
        }
    }

    // Reports each key whose holding changed, over all pads.
    void reportKeys(GamepadSink& sink) {
        for (size_t k = 0; k < std::size(kPadKeys); ++k) {
            bool now = false;
            for (const auto& [id, pad] : pads) now = now || holds(pad, kPadKeys[k]);
            if (now == held[k]) continue;
            held[k] = now;
            sink.padKey(kPadKeys[k], now);
        }
    }

    void reportLook(GamepadSink& sink, std::chrono::steady_clock::time_point now) {
        double x = 0, y = 0;
        for (const auto& [id, pad] : pads) {
            x += tilt(pad.axes[SDL_CONTROLLER_AXIS_RIGHTX]);
            y += tilt(pad.axes[SDL_CONTROLLER_AXIS_RIGHTY]);
        }
        x = std::clamp(x, -1.0, 1.0);
        y = std::clamp(y, -1.0, 1.0);
        const auto step = polled ? std::clamp(now - lastPoll, std::chrono::steady_clock::duration::zero(),
                                              std::chrono::steady_clock::duration(kLongestLookStep))
                                 : std::chrono::steady_clock::duration::zero();
        polled = true;
        lastPoll = now;
        if (x == 0 && y == 0) {
            if (looking) sink.padLookEnd();
            looking = false;
            return;
        }
        looking = true;
        const double pixels = kLookPixelsPerSecond * std::chrono::duration<double>(step).count();
        // Pushing the stick forward (SDL's negative y) drags downwards, which
        // moves the camera in.
        sink.padLook(x * pixels, -y * pixels);
    }
};

Gamepads::Gamepads() : state_(std::make_unique<State>()) {
    // Qt and the game own the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without SDL's video part SDL does not know which window has the focus;
    // the toolkit decides where pad input goes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // (SDL makes its game controller events out of its joystick events, so
    // these stay on too; poll() passes over them.)
    state_->available = SDL_InitSubSystem(kSubsystems) == 0;
}

Gamepads::~Gamepads() {
    if (!state_->available) return;
    for (auto& [id, pad] : state_->pads) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(kSubsystems);
}

bool Gamepads::available() const { return state_->available; }

void Gamepads::poll(GamepadSink& sink, std::chrono::steady_clock::time_point now) {
    // A handler that runs an event loop of its own (a message box) comes
    // back here from inside a report: that poll waits for this one.
    if (!state_->available || state_->polling) return;
    state_->polling = true;
    struct Done {
        bool& polling;
        ~Done() { polling = false; }
    } done{state_->polling};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        state_->handle(event);
        // After each event, so that a press and release between two polls
        // still arrive.
        state_->reportKeys(sink);
    }
    state_->reportLook(sink, now);
}

}  // namespace zk
