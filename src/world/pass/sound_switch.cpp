/*
 * Turns the presses counted since the last frame into steps through the sound modes, sets the
 * result on the game's sound and captions it while there is a scene.
 */
#include "world/pass/sound_switch.h"

#include "platform/keys/key_table.h"
#include "platform/scene/frame.h"
#include "platform/window/key_presses.h"
#include "platform/window/translation.h"
#include "world/words/captions.h"

namespace zk {

const char* soundcaption(SoundMode mode) {
    switch (mode) {
    case SoundMode::all: return translatable("captions", "Music and sounds");
    case SoundMode::effects: return translatable("captions", "Sounds only");
    case SoundMode::off: return translatable("captions", "Silent");
    }
    return "";
}

SoundSwitch::SoundSwitch(const frmZeffik& game) : seen_(game.toolkit().presses().of(keyfor(KeyAction::soundMode))) {}

void SoundSwitch::update(frmZeffik& game, GameSound* sound) {
    const uint32_t presses = game.toolkit().presses().of(keyfor(KeyAction::soundMode));
    const uint32_t since = presses - seen_;
    seen_ = presses;
    // The count is already taken over, so presses made without sound are not answered later.
    if (!sound) return;
    sound->check();
    // Four presses step once; three change nothing and show no caption.
    if (since % 3 == 0) return;
    SoundMode mode = sound->mode();
    for (uint32_t i = 0; i < since % 3; ++i) mode = nextmode(mode);
    sound->setmode(mode);
    if (game.scene)
        showcaption(game.clock, game.scene->overlay(), kSwitchRow,
                    game.toolkit().translate("captions", soundcaption(mode)));
}

}  // namespace zk
