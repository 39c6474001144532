/*
 * Turns the game's state after an update into one line of text. updateline walks kUpdateFields, so
 * that list alone sets the order, and values looks up each field's numbers in the game; nothing is
 * stored between calls.
 */
#include "world/run/update_line.h"

#include "platform/runtime/word_number.h"
#include "platform/scene/frame.h"
#include "world/run/update_fields.h"

namespace zk {

namespace {

// field's values after an update of game, each after a blank.
std::string values(UpdateField field, const frmZeffik& f) {
    using std::to_string;
    const auto numbers = [](std::initializer_list<float> all) {
        std::string text;
        for (const float x : all) text += " " + numberword(x);
        return text;
    };
    switch (field) {
    case UpdateField::state: return " " + to_string(f.playerstate);
    case UpdateField::frame: return " " + to_string(f.animframe);
    case UpdateField::position: {
        const D3DVECTOR p = f.player->GetPosition(f.world.get());
        return numbers({p.x, p.y, p.z});
    }
    case UpdateField::heading: {
        D3DVECTOR dir, up;
        // up comes back along with dir but is not part of the line, and of dir only x and z are
        // written.
        f.player->GetOrientation(f.world.get(), dir, up);
        return numbers({dir.x, dir.z});
    }
    case UpdateField::vspeed: return numbers({f.vspeed});
    case UpdateField::jumpforward: return numbers({f.jumpforward});
    case UpdateField::stateclock: return " " + to_string(f.stateclock);
    case UpdateField::walkclock: return " " + to_string(f.walkclock);
    case UpdateField::lasttick: return " " + to_string(f.lasttick);
    }
    return {};
}

}  // namespace

std::string updateline(uint64_t n, const frmZeffik& f) {
    std::string line = "u " + std::to_string(n);
    // values puts a blank before each number, so the word is added without one after it.
    for (const UpdateFieldWords& field : kUpdateFields) line += std::string(" ") + field.word + values(field.field, f);
    return line + "\n";
}

}  // namespace zk
