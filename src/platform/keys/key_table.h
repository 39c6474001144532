#pragma once
// Every key, mouse drag and gamepad input of the game and what it does: the
// one table that the handlers, the rules, the switches, the gamepads, the
// panel of keys (F1), the game's --help and README's table of controls take
// theirs from (tests/docs checks README against it). A row is one line of the
// panel: its words, in English (translated where they are shown, under the
// context "keys"), and what does it: each binding names an action, the key
// code that does it (platform/keys/keys.h) or the mouse button whose drag
// does, and the pad inputs that do the same. The pads' inputs become key
// presses and drags through this table too (kPadMap below), so a pad button
// always does what the key it stands for does. A new key gets its row here.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/keys/keys.h"

namespace zk {

// Marks a text shown in the player's language where it is shown; lupdate
// reads it as Qt's QT_TRANSLATE_NOOP (translations/CMakeLists.txt), as it
// reads translatable() in platform/window/translation.h.
constexpr const char* keytext(const char* /*context*/, const char* text) { return text; }

// What a key, a drag or a pad input does.
enum class KeyAction : uint8_t {
    // Held keys that the update reads from the key table.
    walkForward,
    walkBack,
    turnLeft,
    turnRight,
    jump,
    showOff,
    // Mouse drags that move the camera (or the view from behind).
    slideCamera,
    orbitCamera,
    // The following view's and the view from behind's tilt, held keys the
    // overlays read (the mouse wheel beside them brings those views nearer
    // and farther: platform/window/wheel_turns.h).
    tiltUp,
    tiltDown,
    // Presses counted between two frames.
    restart,
    help,
    shadow,
    floorGrid,
    view,
    jumpMarker,
    runTime,
    showWay,
    ghost,
    fullScreen,
    // Leave the level or stop the game a while (world/pass/level_flow.h).
    nextLevel,
    leaveLevel,
    pause,
    // A replay's own keys (world/run/run_replay.h).
    replayTwice,
    replayFourTimes,
    replaySkip,
    soundMode,
    // Ends the game at once.
    quit,
};

// A gamepad's input in the game's terms; gamepad/gamepads.cpp reads SDL's
// buttons and sticks into these.
enum class PadInput : uint8_t {
    none,
    dpadUp,
    dpadDown,
    dpadLeft,
    dpadRight,
    // The left stick leant half way or more.
    leftStickUp,
    leftStickDown,
    leftStickLeft,
    leftStickRight,
    south,  // A, Cross
    west,   // X, Square
    north,  // Y, Triangle
    east,   // B, Circle
    back,   // Back, Select
    start,
    leftShoulder,  // LB, L1
    // The right stick, moved as a mouse drag (qt/pad_drag.h).
    rightStickUpDown,
    rightStickSideways,
};

// A binding that no key does (a drag) has this code.
constexpr int16_t kNoKey = -1;

struct KeyBinding {
    KeyAction action;
    int16_t code = kNoKey;  // the key that does it
    int16_t button = 0;     // the mouse button whose drag does it (keys.h's mask)
    std::array<PadInput, 2> pads{};
};

struct KeyRow {
    const char* keys = "";  // on the keyboard and the mouse
    const char* pad = "";   // on a gamepad; "" when it has none
    const char* does = "";
    std::array<KeyBinding, 3> bindings{};
    std::size_t count = 0;  // of bindings used
};

namespace keyrows {
constexpr KeyRow row(const char* keys, const char* pad, const char* does, KeyBinding one) {
    return {keys, pad, does, {one, one, one}, 1};
}
constexpr KeyRow row(const char* keys, const char* pad, const char* does, KeyBinding one, KeyBinding two) {
    return {keys, pad, does, {one, two, two}, 2};
}
constexpr KeyRow row(const char* keys, const char* pad, const char* does, KeyBinding one, KeyBinding two,
                     KeyBinding three) {
    return {keys, pad, does, {one, two, three}, 3};
}
constexpr KeyBinding key(KeyAction action, int16_t code, PadInput pad = PadInput::none,
                         PadInput other = PadInput::none) {
    return {action, code, 0, {pad, other}};
}
constexpr KeyBinding drag(KeyAction action, int16_t button, PadInput pad) {
    return {action, kNoKey, button, {pad, PadInput::none}};
}
}  // namespace keyrows

// The panel lists the rows in this order.
inline constexpr KeyRow kKeyTable[] = {
    keyrows::row(keytext("keys", "Up, Down"), keytext("keys", "D-pad, left stick"),
                 keytext("keys", "Walk forward, walk back"),
                 keyrows::key(KeyAction::walkForward, vbKeyUp, PadInput::dpadUp, PadInput::leftStickUp),
                 keyrows::key(KeyAction::walkBack, vbKeyDown, PadInput::dpadDown, PadInput::leftStickDown)),
    keyrows::row(keytext("keys", "Left, Right"), keytext("keys", "D-pad, left stick"), keytext("keys", "Turn"),
                 keyrows::key(KeyAction::turnLeft, vbKeyLeft, PadInput::dpadLeft, PadInput::leftStickLeft),
                 keyrows::key(KeyAction::turnRight, vbKeyRight, PadInput::dpadRight, PadInput::leftStickRight)),
    keyrows::row(keytext("keys", "Space"), "A", keytext("keys", "Jump"),
                 keyrows::key(KeyAction::jump, vbKeySpace, PadInput::south)),
    keyrows::row(keytext("keys", "Shift"), "X", keytext("keys", "Zeffik's standing show-off"),
                 keyrows::key(KeyAction::showOff, vbKeyShift, PadInput::west)),
    keyrows::row(keytext("keys", "Left drag"), keytext("keys", "Right stick up, down"),
                 keytext("keys", "Camera in and out, sideways; from behind, in and out"),
                 keyrows::drag(KeyAction::slideCamera, vbLeftButton, PadInput::rightStickUpDown)),
    keyrows::row(keytext("keys", "Right drag"), keytext("keys", "Right stick left, right"),
                 keytext("keys", "Camera round the world; from behind, round Zeffik"),
                 keyrows::drag(KeyAction::orbitCamera, vbRightButton, PadInput::rightStickSideways)),
    keyrows::row(keytext("keys", "Wheel, Page Up/Down"), "", keytext("keys", "View nearer, farther; tilt"),
                 keyrows::key(KeyAction::tiltUp, vbKeyPageUp), keyrows::key(KeyAction::tiltDown, vbKeyPageDown)),
    keyrows::row("R", "Start", keytext("keys", "Start the level again"),
                 keyrows::key(KeyAction::restart, vbKeyR, PadInput::start)),
    keyrows::row("N, L", keytext("keys", "Y (as L)"), keytext("keys", "Next level once won; back to the list"),
                 keyrows::key(KeyAction::nextLevel, vbKeyN),
                 keyrows::key(KeyAction::leaveLevel, vbKeyL, PadInput::north)),
    keyrows::row("P", "B", keytext("keys", "Pause, and play on"),
                 keyrows::key(KeyAction::pause, vbKeyP, PadInput::east)),
    keyrows::row("F1", "", keytext("keys", "These keys, shown and hidden"), keyrows::key(KeyAction::help, vbKeyF1)),
    keyrows::row("F2", "", keytext("keys", "Zeffik's shadow on and off"), keyrows::key(KeyAction::shadow, vbKeyF2)),
    keyrows::row("F3", "", keytext("keys", "The floor grid on and off"), keyrows::key(KeyAction::floorGrid, vbKeyF3)),
    keyrows::row("F4", "",
                 keytext("keys", "The view: written camera, following Zeffik, from behind him (to jump with)"),
                 keyrows::key(KeyAction::view, vbKeyF4)),
    keyrows::row("F5", "", keytext("keys", "The jump marker (where a jump now lands) on and off"),
                 keyrows::key(KeyAction::jumpMarker, vbKeyF5)),
    keyrows::row("T", "", keytext("keys", "The run's time shown and hidden"), keyrows::key(KeyAction::runTime, vbKeyT)),
    keyrows::row("V", "", keytext("keys", "The way to win shown by a second Zeffik, and hidden"),
                 keyrows::key(KeyAction::showWay, vbKeyV)),
    keyrows::row("G", "", keytext("keys", "The ghost of your best run on this level shown and hidden"),
                 keyrows::key(KeyAction::ghost, vbKeyG)),
    keyrows::row("F11", "", keytext("keys", "Full screen on and off"), keyrows::key(KeyAction::fullScreen, vbKeyF11)),
    keyrows::row(keytext("keys", "2, 4, End"), "", keytext("keys", "Replay ×2, ×4; End: stop after its last outcome"),
                 keyrows::key(KeyAction::replayTwice, vbKey2), keyrows::key(KeyAction::replayFourTimes, vbKey4),
                 keyrows::key(KeyAction::replaySkip, vbKeyEnd)),
    keyrows::row("M", "LB", keytext("keys", "Sound: music and sounds, sounds only, silent"),
                 keyrows::key(KeyAction::soundMode, vbKeyM, PadInput::leftShoulder)),
    keyrows::row(keytext("keys", "Escape"), "Back", keytext("keys", "Quit the game"),
                 keyrows::key(KeyAction::quit, vbKeyEscape, PadInput::back)),
};

// The binding of action; every action has one.
constexpr const KeyBinding& bindingof(KeyAction action) {
    for (const KeyRow& row : kKeyTable)
        for (std::size_t i = 0; i < row.count; ++i)
            if (row.bindings[i].action == action) return row.bindings[i];
    throw "an action without a binding";  // never reached: a compile error where constant
}

// The key that does action (kNoKey for a drag), and the mouse button whose
// drag does it (0 for a key), looked up as the game is built.
consteval int16_t keyfor(KeyAction action) { return bindingof(action).code; }
consteval int16_t dragbuttonfor(KeyAction action) { return bindingof(action).button; }

// A pad input and the key it holds down, or the mouse button it drags with.
struct PadBinding {
    PadInput pad;
    int16_t code;
    int16_t button;
};

namespace keyrows {
// A list gathered as the game is built, and the same as an array of its own
// length.
template <typename T>
struct Gathered {
    std::array<T, 64> items{};
    std::size_t count = 0;
    constexpr void add(const T& item) { items[count++] = item; }
};
template <auto gather>
constexpr auto trimmed() {
    constexpr auto all = gather();
    std::array<typename decltype(all.items)::value_type, all.count> out{};
    for (std::size_t i = 0; i < all.count; ++i) out[i] = all.items[i];
    return out;
}

constexpr Gathered<PadBinding> padmap() {
    Gathered<PadBinding> map;
    for (const KeyRow& row : kKeyTable)
        for (std::size_t i = 0; i < row.count; ++i)
            for (const PadInput pad : row.bindings[i].pads)
                if (pad != PadInput::none) map.add({pad, row.bindings[i].code, row.bindings[i].button});
    return map;
}
}  // namespace keyrows

// The pad map: every pad input the game knows and what it does, in the
// table's order.
inline constexpr auto kPadMap = keyrows::trimmed<keyrows::padmap>();

// The key a pad input holds down, or kNoKey when it drags.
constexpr int16_t padkeyof(PadInput pad) {
    for (const PadBinding& p : kPadMap)
        if (p.pad == pad) return p.code;
    return kNoKey;
}

// The mouse button a pad input drags with, or 0 when it holds a key.
constexpr int16_t dragbuttonof(PadInput pad) {
    for (const PadBinding& p : kPadMap)
        if (p.pad == pad) return p.button;
    return 0;
}

// The actions the update reads from the key table: the keys that play.
constexpr bool isplayaction(KeyAction action) { return action <= KeyAction::showOff; }

namespace keyrows {
constexpr Gathered<int16_t> playkeys() {
    Gathered<int16_t> codes;
    for (const KeyRow& row : kKeyTable)
        for (std::size_t i = 0; i < row.count; ++i)
            if (isplayaction(row.bindings[i].action)) codes.add(row.bindings[i].code);
    return codes;
}
// The keys the pad map holds down, each once, from the lowest code up.
constexpr Gathered<int16_t> padkeys() {
    Gathered<int16_t> codes;
    for (int16_t code = 0; code < 256; ++code) {
        bool held = false;
        for (const PadBinding& p : kPadMap) held = held || p.code == code;
        if (held) codes.add(code);
    }
    return codes;
}
}  // namespace keyrows

// The keys that play, in the table's order.
inline constexpr auto kPlayKeys = keyrows::trimmed<keyrows::playkeys>();
// The keys a pad holds down.
inline constexpr auto kPadKeys = keyrows::trimmed<keyrows::padkeys>();

constexpr bool isplaykey(int16_t code) {
    for (const int16_t key : kPlayKeys)
        if (key == code) return true;
    return false;
}

}  // namespace zk
