#pragma once
// Every key and pad button of the game and what it does, as the help panel
// (F1) lists them, in this order. A new key gets its row here.

namespace zk {

struct KeyHelp {
    const char* keys;  // on the keyboard and the mouse
    const char* pad;   // on a gamepad; "" when it has none
    const char* does;
};

inline constexpr KeyHelp kKeyHelp[] = {
    {"Up, Down", "D-pad, left stick", "Walk forward, walk back"},
    {"Left, Right", "D-pad, left stick", "Turn"},
    {"Space", "A", "Jump"},
    {"Shift", "X", "Zeffik's standing show-off"},
    {"Left drag", "Right stick up, down", "Camera in and out, sideways; from behind, in and out"},
    {"Right drag", "Right stick left, right", "Camera round the world; from behind, round Zeffik"},
    {"R", "Start", "Start the level again"},
    {"F1", "", "These keys, shown and hidden"},
    {"F2", "", "Zeffik's shadow on and off"},
    {"F3", "", "The floor grid on and off"},
    {"F4", "", "The view: written camera, following Zeffik, from behind him"},
    {"F5", "", "The jump marker (where a jump now lands) on and off"},
    {"T", "", "The run's time shown and hidden"},
    {"F11", "", "Full screen on and off"},
    {"Escape", "Back", "Quit the game"},
};

}  // namespace zk
