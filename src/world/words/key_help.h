#pragma once
// Every key and pad button of the game and what it does, as the help panel
// (F1) lists them, in this order. A new key gets its row here. The words are
// translated where the panel is filled (world/words/on_screen_help.cpp).

#include "platform/window/translation.h"

namespace zk {

struct KeyHelp {
    const char* keys;  // on the keyboard and the mouse
    const char* pad;   // on a gamepad; "" when it has none
    const char* does;
};

inline constexpr KeyHelp kKeyHelp[] = {
    {translatable("keys", "Up, Down"),
     translatable("keys", "D-pad, left stick"),
     translatable("keys", "Walk forward, walk back")},
    {translatable("keys", "Left, Right"), translatable("keys", "D-pad, left stick"), translatable("keys", "Turn")},
    {translatable("keys", "Space"), "A", translatable("keys", "Jump")},
    {translatable("keys", "Shift"), "X", translatable("keys", "Zeffik's standing show-off")},
    {translatable("keys", "Left drag"),
     translatable("keys", "Right stick up, down"),
     translatable("keys", "Camera in and out, sideways; from behind, in and out")},
    {translatable("keys", "Right drag"),
     translatable("keys", "Right stick left, right"),
     translatable("keys", "Camera round the world; from behind, round Zeffik")},
    {"R", "Start", translatable("keys", "Start the level again")},
    {"F1", "", translatable("keys", "These keys, shown and hidden")},
    {"F2", "", translatable("keys", "Zeffik's shadow on and off")},
    {"F3", "", translatable("keys", "The floor grid on and off")},
    {"F4", "", translatable("keys", "The view: written camera, following Zeffik, from behind him")},
    {"F5", "", translatable("keys", "The jump marker (where a jump now lands) on and off")},
    {"T", "", translatable("keys", "The run's time shown and hidden")},
    {"F11", "", translatable("keys", "Full screen on and off")},
    {translatable("keys", "Escape"), "Back", translatable("keys", "Quit the game")},
};

}  // namespace zk
