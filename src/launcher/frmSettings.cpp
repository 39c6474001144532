/*
 * Builds the settings window and writes a change to the kept settings as soon as the player makes
 * it, so there is nothing to confirm and closing undoes nothing. The constructor lays out and
 * wires the controls, Form_Load fills in the values, and the handlers carry changes back. Check
 * boxes and key rows are tied to what they set by index alone: startswitch and actionof turn it
 * into a setting or an action in building, loading and handling alike. A new key goes first into
 * the toolkit's table, then into the kept settings.
 */
#include "launcher/frmSettings.h"

#include <algorithm>

#include "platform/keys/key_names.h"
#include "platform/window/kept_keys.h"
#include "platform/window/translation.h"
#include "sound/sound_levels.h"
#include "world/view/overlays.h"

namespace zk {

namespace {

// A switch of the level's start: its words, where it is kept and its state
// before the player first sets it.
struct StartSwitch {
    // Still in English: the constructor translates it when it captions the box.
    const char* words;
    const char* kept;
    bool first;
};

// The switches in the order of the window's check boxes (a function, so
// that the table is no state of the program).
constexpr std::size_t kStartSwitchCount = 5;
StartSwitch startswitch(std::size_t index) {
    switch (index) {
    case 0: return {translatable("settings", "Zeffik's shadow"), kKeptShadow, kShadowAtFirst};
    case 1: return {translatable("settings", "Floor grid"), kKeptFloor, kFloorAtFirst};
    case 2: return {translatable("settings", "Jump marker"), kKeptAim, kAimAtFirst};
    case 3: return {translatable("settings", "View from behind"), kKeptBehind, kBehindAtFirst};
    // Index 4, but also whatever lies beyond it: a switch added to the count without its own case
    // would show and store full screen a second time.
    default: return {translatable("settings", "Full screen"), kKeptFullScreen, false};
    }
}

// The layout, in twips: a margin round everything, the sound's two lines,
// the switches in one line, then the keys in two columns of rows.
constexpr int kMargin = 120;
constexpr int kWidth = 10200;
constexpr int kLine = 360;
constexpr int kKeyRowHeight = 450;
constexpr int kColumnWidth = (kWidth - 2 * kMargin) / 2;
constexpr int kActionWidth = 2700;
constexpr int kKeyWidth = 1200;
// Five lines lie above the keys: two for the sound, the switches' heading, the switches and the
// keys' heading. With the gap of 60 that makes 120 + 1800 + 60 = 1980.
constexpr int kKeysTop = kMargin + 5 * kLine + 60;
// Rounded up, so an odd row goes to the left column: 7 rows would give 4, rows 0 to 3 on the left
// and 4 to 6 on the right.
constexpr int kKeyRowsInAColumn = int(frmSettings::kKeyRows + 1) / 2;
constexpr int kBottom = kKeysTop + kKeyRowsInAColumn * kKeyRowHeight;

}  // namespace

frmSettings::frmSettings(Toolkit& toolkit, GameFiles& files) : Window(toolkit), files_(files) {
    Caption = translate("settings", "Zeffik3D settings");
    ClientWidth = kWidth;
    // Below the keys come the line for messages (Label6) and the line of the two buttons.
    ClientHeight = kBottom + 2 * kLine + kMargin;
    BorderStyle = vbFixedSingle;
    MaxButton = false;
    StartUpPosition = vbStartUpScreen;

    Label1.Move(kMargin, kMargin + 30, 1300, 300);
    Label1.setCaption(translate("settings", "Music"));
    Slider1.Move(kMargin + 1300, kMargin, 3300, 300);
    Slider1.setRange(0, kMaxVolume);
    Slider1.onChange = [this] { Slider1_Change(); };
    Label2.Move(kMargin, kMargin + kLine + 30, 1300, 300);
    Label2.setCaption(translate("settings", "Effects"));
    Slider2.Move(kMargin + 1300, kMargin + kLine, 3300, 300);
    Slider2.setRange(0, kMaxVolume);
    Slider2.onChange = [this] { Slider2_Change(); };
    Label3.Move(kMargin + kColumnWidth, kMargin + 30, 1500, 300);
    Label3.setCaption(translate("settings", "M plays"));
    Combo1.Move(kMargin + kColumnWidth + 1500, kMargin, 2700, 330);
    // What M plays, in the order of SoundMode.
    for (const char* words : {translatable("settings", "Music and sounds"), translatable("settings", "Sounds only"),
                              translatable("settings", "Silent")})
        Combo1.AddItem(translate("settings", words));
    Combo1.onClick = [this] { Combo1_Click(); };

    Label4.Move(kMargin, kMargin + 2 * kLine + 30, kWidth - 2 * kMargin, 300);
    Label4.setCaption(translate("settings", "Each level starts with:"));
    // 9960 / 5 = 1992 twips each, so the fifth box ends at 10080, just at the right margin.
    const int switchWidth = (kWidth - 2 * kMargin) / int(kStartSwitchCount);
    for (std::size_t i = 0; i < kStartSwitchCount; ++i) {
        // Held by pointer, so the control stays at its address while the vector grows.
        auto& box = *Check.emplace_back(std::make_unique<CheckBox>(*this));
        box.Move(kMargin + int(i) * switchWidth, kMargin + 3 * kLine, switchWidth, 300);
        box.setCaption(translate("settings", startswitch(i).words));
        // The index is captured by value: the loop's variable is gone when the click comes.
        box.onClick = [this, i] { Check_Click(i); };
    }

    Label5.Move(kMargin, kKeysTop - kLine + 30, kWidth - 2 * kMargin, 300);
    Label5.setCaption(
        translate("settings", "Keys: click a key, then press the new one. Pad buttons stay as they are."));
    for (std::size_t i = 0; i < kKeyRows; ++i) {
        // The quotient picks the column and the remainder the row in it: with 4 rows to a column,
        // row 5 stands second in the right one.
        const int left = kMargin + int(i / kKeyRowsInAColumn) * kColumnWidth;
        const int top = kKeysTop + int(i % kKeyRowsInAColumn) * kKeyRowHeight;
        const KeyAction action = actionof(i);
        auto& words = *ActionLabel.emplace_back(std::make_unique<Label>(*this));
        words.Move(left, top + 30, kActionWidth - 60, kKeyRowHeight - 30);
        words.setCaption(translate("keys", actionwords(action)));
        auto& key = *KeyCommand.emplace_back(std::make_unique<KeyButton>(*this));
        key.Move(left + kActionWidth, top, kKeyWidth, 330);
        key.setWaitingCaption(translate("settings", "Press a key"));
        key.onKey = [this, i](int16_t code) { KeyCommand_Key(i, code); };
        auto& pad = *PadLabel.emplace_back(std::make_unique<Label>(*this));
        pad.Move(left + kActionWidth + kKeyWidth + 90, top + 30, kColumnWidth - kActionWidth - kKeyWidth - 150,
                 kKeyRowHeight - 30);
        pad.setCaption(translate("keys", padwords(action)));
    }

    Label6.Move(kMargin, kBottom + 30, kWidth - 2 * kMargin, 300);
    Command1.Move(kMargin, kBottom + kLine, 2100, 330);
    Command1.setCaption(translate("settings", "Restore defaults"));
    Command1.onClick = [this] { Command1_Click(); };
    Command2.Move(kWidth - kMargin - 1500, kBottom + kLine, 1500, 330);
    Command2.setCaption(translate("settings", "Close"));
    Command2.onClick = [this] { Command2_Click(); };
}

frmSettings::~frmSettings() = default;

// Shows what is kept now: an odd value shows as its default.
void frmSettings::Form_Load() {
    const KeptSettings& kept = files_.settings();
    const SoundLevels levels = keptlevels(kept);
    Slider1.setValue(levels.music);
    Slider2.setValue(levels.effects);
    // The mode's number serves as the list index, and Combo1_Click casts it back: reordering the
    // entries without the enum would keep the wrong mode.
    Combo1.setListIndex(int(levels.mode));
    for (std::size_t i = 0; i < kStartSwitchCount; ++i)
        Check[i]->setValue(kept.keptSwitch(startswitch(i).kept, startswitch(i).first));
    showKeys();
}

void frmSettings::Slider1_Change() {
    files_.settings().keepNumber(kKeptMusicVolume, Slider1.Value());
    hear(SoundMode::all, false);
}

void frmSettings::Slider2_Change() {
    files_.settings().keepNumber(kKeptEffectsVolume, Slider2.Value());
    hear(SoundMode::effects, true);
}

void frmSettings::Combo1_Click() {
    // A negative index means no entry is selected, and it must not be cast to a mode.
    if (Combo1.ListIndex() >= 0) keepmode(files_.settings(), SoundMode(Combo1.ListIndex()));
}

// The music alone (the effects silent) or an effect alone, whatever M
// plays: the player hears the volume being set.
void frmSettings::hear(SoundMode mode, bool effect) {
    // The mode comes from the caller and goes to this output alone; the mode kept for M is not
    // touched.
    SoundLevels levels{mode, Slider1.Value(), Slider2.Value()};
    // Made at the first move of a slider and used again until Close drops it; an output already
    // there gets the new volumes from setlevels.
    if (!sound_) sound_ = std::make_unique<SoundOutput>(levels);
    sound_->setlevels(levels);
    if (effect) sound_->play(Sound::takeoff);
}

// Dropping the output ends the sound being tried out, which hiding alone would leave in place. The
// launcher calls this too before it starts a game; the next slider move makes a new output.
void frmSettings::Command2_Click() {
    sound_.reset();
    Hide();
}

void frmSettings::Check_Click(std::size_t index) {
    files_.settings().keepSwitch(startswitch(index).kept, Check[index]->Value());
}

void frmSettings::KeyCommand_Key(std::size_t index, int16_t code) {
    PlayerKeys& keys = toolkit().playerkeys();
    const KeyAction action = actionof(index);
    // A code without a name could not be shown on its button, so it is turned away before the
    // table of keys is asked.
    if (*keyname(code) == '\0') {
        Label6.setCaption(translate("settings", "That key cannot be chosen: press another."));
        return;
    }
    // A returned action is the one that already has this key: the choice is refused with its name
    // and nothing is kept.
    if (const std::optional<KeyAction> holder = keys.remap(action, code)) {
        std::string refused =
            withargument(translate("settings", "%1 is already the key for: %2"), translate("keys", keyname(code)));
        // The key's name has filled %1 by now, and %2 is filled by hand. A translation may lack
        // %2, and replacing at npos would throw.
        if (const auto at = refused.find("%2"); at != std::string::npos)
            refused.replace(at, 2, translate("keys", actionwords(*holder)));
        Label6.setCaption(refused);
        return;
    }
    keepkey(files_.settings(), action, code);
    Label6.setCaption("");
    // Captions are read back from the table, not set from the code just pressed.
    showKeys();
}

void frmSettings::Command1_Click() {
    // Restored before keepkeys, which stores the table as it then stands. Volumes, M's mode and
    // the switches keep their values.
    toolkit().playerkeys().restore();
    keepkeys(files_.settings(), toolkit().playerkeys());
    Label6.setCaption("");
    showKeys();
}

void frmSettings::showKeys() {
    for (std::size_t i = 0; i < kKeyRows; ++i)
        KeyCommand[i]->setCaption(translate("keys", keyname(toolkit().playerkeys().keyof(actionof(i)))));
}

}  // namespace zk
