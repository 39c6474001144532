/*
 * Walks a level through a LevelReader it borrows, which must outlive it. Construction takes the
 * header, then callers alternate more() and read(); one count of finished records drives both the
 * first answer and the names in messages.
 */
#include "platform/files/level_records.h"

namespace zk {

LevelRecords::LevelRecords(LevelReader& level)
    : level_(level), header_(level.readText(errortext("errors", "header"))) {}

// Asking moves the reader past blanks and line breaks only, which the next field would skip
// anyway.
bool LevelRecords::more() { return read_ == 0 || !level_.atEnd(); }

ErrorText LevelRecords::name() const {
    return ErrorText(errortext("errors", "record %1"), {std::to_string(read_ + 1)});
}

void LevelRecords::read(int16_t& type, double& x, double& z, double& y) {
    // The fields keep the names the level files' guide gives them.
    const ErrorText record = name();
    type = level_.readInt16(ErrorText(errortext("errors", "%1, field type"), {record}));
    x = level_.readDouble(ErrorText(errortext("errors", "%1, field x"), {record}));
    z = level_.readDouble(ErrorText(errortext("errors", "%1, field z"), {record}));
    y = level_.readDouble(ErrorText(errortext("errors", "%1, field y"), {record}));
    // Counted after all four fields, so name() still gives the failing record when one raises.
    ++read_;
}

LevelRecord LevelRecords::read() {
    LevelRecord r;
    read(r.type, r.x, r.z, r.y);
    return r;
}

}  // namespace zk
