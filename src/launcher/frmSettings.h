#pragma once
// The settings, opened from "Settings..." in the menu of the launcher's list: the two volumes and
// what M plays (music and sounds, sounds only, silent), how each level
// starts (the switches F2, F3, F5, F4's view from behind and F11's full
// screen), and the keys: each action of the key table with its key and pad
// button. A key is changed by clicking it and pressing the new key; a key
// that another action has is refused, with a line naming that action, and
// "Restore defaults" puts every action back on its written key. Every
// change is kept at once (platform/runtime/kept_settings.h), the keys also
// in the toolkit's player's keys, so that a game started from the launcher
// plays with them. Closing the window only hides it.

#include <memory>
#include <string>
#include <vector>

#include "platform/keys/player_keys.h"
#include "platform/runtime/game_files.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/command_button.h"
#include "platform/window/key_button.h"
#include "platform/window/label.h"
#include "platform/window/slider.h"
#include "platform/window/window.h"
#include "sound/sound_output.h"

namespace zk {

class frmSettings : public Window {
public:
    // Shown with toolkit, keeping the settings in files' store; both outlive
    // it.
    frmSettings(Toolkit& toolkit, GameFiles& files);
    ~frmSettings() override;

    void Form_Load() override;
    // Closing the window hides it: the launcher goes on.
    bool Form_QueryUnload() override {
        Command2_Click();
        return false;
    }

    // A switch of the level's start, by its index in Check.
    void Check_Click(std::size_t index);
    // A volume moved: the music plays on at it, or an effect sounds at it.
    void Slider1_Change();
    void Slider2_Change();
    // What M plays.
    void Combo1_Click();
    // The key pressed for the action of row index.
    void KeyCommand_Key(std::size_t index, int16_t code);
    // "Restore defaults".
    void Command1_Click();
    // "Close": hidden, and silent.
    void Command2_Click();

    // Sound.
    Label Label1{*this};
    Slider Slider1{*this};  // music
    Label Label2{*this};
    Slider Slider2{*this};  // effects
    Label Label3{*this};
    ComboBox Combo1{*this};  // what M plays
    // The level's start.
    Label Label4{*this};
    std::vector<std::unique_ptr<CheckBox>> Check;
    // The keys: for each row, the action's words, its key and its pad button.
    Label Label5{*this};
    std::vector<std::unique_ptr<Label>> ActionLabel;
    std::vector<std::unique_ptr<KeyButton>> KeyCommand;
    std::vector<std::unique_ptr<Label>> PadLabel;
    // What became of the last key pressed for an action.
    Label Label6{*this};
    CommandButton Command1{*this};
    CommandButton Command2{*this};

    // The action of each key row.
    static constexpr std::size_t kKeyRows = kKeyedBindings.size();
    static KeyAction actionof(std::size_t row) { return kKeyedBindings[row].action; }

private:
    // Each key's caption from the toolkit's player's keys.
    void showKeys();

    // Plays what the volumes sound like (music, or an effect) at the volume
    // set, from the first move of a slider until the window is hidden.
    void hear(SoundMode mode, bool effect);

    GameFiles& files_;
    std::unique_ptr<SoundOutput> sound_;
};

}  // namespace zk
