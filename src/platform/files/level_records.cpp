/*
 * Walks a level through a LevelReader it borrows, which must outlive it: the constructor consumes
 * the header, then callers alternate more() and read().
 */
#include "platform/files/level_records.h"

namespace zk {

LevelRecords::LevelRecords(LevelReader& level) : level_(level), header_(level.readText("header")) {}

bool LevelRecords::more() { return read_ == 0 || !level_.atEnd(); }

std::string LevelRecords::name() const { return "record " + std::to_string(read_ + 1); }

void LevelRecords::read(int16_t& type, double& x, double& z, double& y) {
    const std::string record = name();
    type = level_.readInt16(record + ", field type");
    x = level_.readDouble(record + ", field x");
    z = level_.readDouble(record + ", field z");
    y = level_.readDouble(record + ", field y");
    // Counted after all four fields, so when one raises, name() still gives the failing record.
    ++read_;
}

LevelRecord LevelRecords::read() {
    LevelRecord r;
    read(r.type, r.x, r.z, r.y);
    return r;
}

}  // namespace zk
