#pragma once
// The fields of the line that tells the state after an update (update_line.h),
// in the order the line holds them: each one's word and the names of its
// values. The line is written from this list, and README's and the manual
// page's form of it are held to it by a test, so a field is added here or
// nowhere.

#include <array>
#include <string>

namespace zk {

enum class UpdateField { state, frame, position, heading, vspeed, jumpforward, stateclock, walkclock, lasttick };

struct UpdateFieldWords {
    UpdateField field;
    const char* word;    // before its values in the line
    const char* values;  // what its values are, in order, blank between
};

// After the update's number ("u N").
inline constexpr std::array<UpdateFieldWords, 9> kUpdateFields{{
    {UpdateField::state, "st", "state"},
    {UpdateField::frame, "af", "frame"},
    {UpdateField::position, "p", "x y z"},
    {UpdateField::heading, "d", "dx dz"},
    {UpdateField::vspeed, "vs", "vspeed"},
    {UpdateField::jumpforward, "jf", "jumpforward"},
    {UpdateField::stateclock, "sc", "stateclock"},
    {UpdateField::walkclock, "wc", "walkclock"},
    {UpdateField::lasttick, "lt", "lasttick"},
}};

// The line's form as README writes it, each value's name in capitals:
// "u N st STATE af FRAME p X Y Z d DX DZ vs VSPEED ...".
inline std::string updatelineform() {
    std::string form = "u N";
    for (const UpdateFieldWords& field : kUpdateFields) {
        form += std::string(" ") + field.word + " ";
        for (const char* c = field.values; *c; ++c) form += char(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    }
    return form;
}

}  // namespace zk
