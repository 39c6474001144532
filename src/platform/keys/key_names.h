#pragma once
// The names of the keys a player can play with: how the kept settings write
// a key (keys/ACTION, in English whatever the player's language, so that the
// file reads the same everywhere), and the words the settings, the panel of
// keys (F1) and --help show it by (the marked ones translated under the
// context "keys", as the key table's are). A key without a name here cannot
// be chosen for an action.

#include <cstdint>
#include <string_view>

#include "platform/keys/key_table.h"
#include "platform/keys/keys.h"

namespace zk {

struct KeyName {
    int16_t code;
    const char* name;
};

inline constexpr KeyName kKeyNames[] = {
    {vbKeyBack, keytext("keys", "Backspace")},
    {vbKeyTab, keytext("keys", "Tab")},
    {vbKeyReturn, keytext("keys", "Enter")},
    {vbKeyShift, keytext("keys", "Shift")},
    {vbKeyControl, keytext("keys", "Ctrl")},
    {vbKeyMenu, keytext("keys", "Alt")},
    {vbKeyPause, keytext("keys", "Pause")},
    {vbKeyCapital, keytext("keys", "Caps Lock")},
    {vbKeyEscape, keytext("keys", "Escape")},
    {vbKeySpace, keytext("keys", "Space")},
    {vbKeyPageUp, keytext("keys", "Page Up")},
    {vbKeyPageDown, keytext("keys", "Page Down")},
    {vbKeyEnd, keytext("keys", "End")},
    {vbKeyHome, keytext("keys", "Home")},
    {vbKeyLeft, keytext("keys", "Left")},
    {vbKeyUp, keytext("keys", "Up")},
    {vbKeyRight, keytext("keys", "Right")},
    {vbKeyDown, keytext("keys", "Down")},
    {vbKeyInsert, keytext("keys", "Insert")},
    {vbKeyDelete, keytext("keys", "Delete")},
    {int16_t(vbKey0 + 0), "0"},
    {int16_t(vbKey0 + 1), "1"},
    {int16_t(vbKey0 + 2), "2"},
    {int16_t(vbKey0 + 3), "3"},
    {int16_t(vbKey0 + 4), "4"},
    {int16_t(vbKey0 + 5), "5"},
    {int16_t(vbKey0 + 6), "6"},
    {int16_t(vbKey0 + 7), "7"},
    {int16_t(vbKey0 + 8), "8"},
    {int16_t(vbKey0 + 9), "9"},
    {int16_t(vbKeyA + 0), "A"},
    {int16_t(vbKeyA + 1), "B"},
    {int16_t(vbKeyA + 2), "C"},
    {int16_t(vbKeyA + 3), "D"},
    {int16_t(vbKeyA + 4), "E"},
    {int16_t(vbKeyA + 5), "F"},
    {int16_t(vbKeyA + 6), "G"},
    {int16_t(vbKeyA + 7), "H"},
    {int16_t(vbKeyA + 8), "I"},
    {int16_t(vbKeyA + 9), "J"},
    {int16_t(vbKeyA + 10), "K"},
    {int16_t(vbKeyA + 11), "L"},
    {int16_t(vbKeyA + 12), "M"},
    {int16_t(vbKeyA + 13), "N"},
    {int16_t(vbKeyA + 14), "O"},
    {int16_t(vbKeyA + 15), "P"},
    {int16_t(vbKeyA + 16), "Q"},
    {int16_t(vbKeyA + 17), "R"},
    {int16_t(vbKeyA + 18), "S"},
    {int16_t(vbKeyA + 19), "T"},
    {int16_t(vbKeyA + 20), "U"},
    {int16_t(vbKeyA + 21), "V"},
    {int16_t(vbKeyA + 22), "W"},
    {int16_t(vbKeyA + 23), "X"},
    {int16_t(vbKeyA + 24), "Y"},
    {int16_t(vbKeyA + 25), "Z"},
    {int16_t(vbKeyF1 + 0), "F1"},
    {int16_t(vbKeyF1 + 1), "F2"},
    {int16_t(vbKeyF1 + 2), "F3"},
    {int16_t(vbKeyF1 + 3), "F4"},
    {int16_t(vbKeyF1 + 4), "F5"},
    {int16_t(vbKeyF1 + 5), "F6"},
    {int16_t(vbKeyF1 + 6), "F7"},
    {int16_t(vbKeyF1 + 7), "F8"},
    {int16_t(vbKeyF1 + 8), "F9"},
    {int16_t(vbKeyF1 + 9), "F10"},
    {int16_t(vbKeyF1 + 10), "F11"},
    {int16_t(vbKeyF1 + 11), "F12"},
    {int16_t(vbKeyF1 + 12), "F13"},
    {int16_t(vbKeyF1 + 13), "F14"},
    {int16_t(vbKeyF1 + 14), "F15"},
    {int16_t(vbKeyF1 + 15), "F16"},
    {int16_t(vbKeyF1 + 16), "F17"},
    {int16_t(vbKeyF1 + 17), "F18"},
    {int16_t(vbKeyF1 + 18), "F19"},
    {int16_t(vbKeyF1 + 19), "F20"},
    {int16_t(vbKeyF1 + 20), "F21"},
    {int16_t(vbKeyF1 + 21), "F22"},
    {int16_t(vbKeyF1 + 22), "F23"},
    {int16_t(vbKeyF1 + 23), "F24"},
    {vbKeySemicolon, ";"},
    {vbKeyEquals, "="},
    {vbKeyComma, ","},
    {vbKeyMinus, "-"},
    {vbKeyPeriod, "."},
    {vbKeySlash, "/"},
    {vbKeyBackQuote, "`"},
    {vbKeyLeftBracket, "["},
    {vbKeyBackslash, "\\"},
    {vbKeyRightBracket, "]"},
    {vbKeyQuote, "'"},
};

// The name of the key code, or "" for a key without one.
constexpr const char* keyname(int16_t code) {
    for (const KeyName& key : kKeyNames)
        if (key.code == code) return key.name;
    return "";
}

// The key named name, or kNoKey when no key has that name.
constexpr int16_t keynamed(std::string_view name) {
    for (const KeyName& key : kKeyNames)
        if (name == key.name) return key.code;
    return kNoKey;
}

}  // namespace zk
