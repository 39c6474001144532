#pragma once
// A gamepad without hardware: SDL's virtual joystick, which SDL maps as a game
// controller with button i as SDL's game controller button i and axis i as its
// axis i. Changes reach the game at its next poll of the pads: SDL hands each
// one over as its events while the game polls, and the game handles them in
// that same poll, so a test can wait until the game has taken a change.

#include <SDL2/SDL.h>

namespace zk::test {

class VirtualPad {
public:
    // SDL's joystick part must be started (a Gamepads object does it).
    VirtualPad() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zeffik3D test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        id_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
        SDL_AddEventWatch(&VirtualPad::watch, this);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    // Each a change of what the pad holds.
    void button(SDL_GameControllerButton b, bool down) {
        takenAtChange_ = taken_;
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, int value) {
        takenAtChange_ = taken_;
        SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(value));
    }
    // The game has opened the pad: it has seen it plugged in.
    bool seenByTheGame() const { return id_ >= 0 && SDL_GameControllerFromInstanceID(id_) != nullptr; }
    // The game has taken the last change from SDL, and handled it.
    bool changeTaken() const { return taken_ > takenAtChange_; }
    void unplug() {
        SDL_DelEventWatch(&VirtualPad::watch, this);
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }

private:
    // SDL calls it with each event as it is queued, in the game's poll.
    static int SDLCALL watch(void* self, SDL_Event* event) {
        auto& pad = *static_cast<VirtualPad*>(self);
        SDL_JoystickID which = -1;
        switch (event->type) {
        case SDL_JOYAXISMOTION: which = event->jaxis.which; break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: which = event->jbutton.which; break;
        case SDL_CONTROLLERAXISMOTION: which = event->caxis.which; break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: which = event->cbutton.which; break;
        default: break;
        }
        if (which >= 0 && which == pad.id_) ++pad.taken_;
        return 1;
    }

    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
    unsigned taken_ = 0;
    unsigned takenAtChange_ = 0;
};

}  // namespace zk::test
