#pragma once
// A level file as the loader walks it: the header, then records of four
// fields (type, x, z, height) until only blanks and line breaks are left. A
// file holds at least one record: one with the header alone fails reading
// record 1. Every field is named for its errors ("record 3, field x").

#include <cstdint>
#include <string>

#include "platform/files/level_reader.h"

namespace zk {

// One record as the file gives it: the type, the place on the grid and the
// height level, before any conversion.
struct LevelRecord {
    int16_t type = 0;
    double x = 0, z = 0, y = 0;
    bool operator==(const LevelRecord&) const = default;
};

class LevelRecords {
public:
    // Reads the header.
    explicit LevelRecords(LevelReader& level);

    const std::string& header() const { return header_; }
    // Whether a record is to come: the first always is, the next ones while
    // fields are left. Nothing of a record has been read when this is asked,
    // so a caller with no room for it can refuse it before any field.
    bool more();
    // The name of the record to come, for messages: "record 3".
    ErrorText name() const;

    // Reads the record to come, its fields in file order straight into the
    // places given: a field that fails leaves the earlier ones stored.
    void read(int16_t& type, double& x, double& z, double& y);
    LevelRecord read();

private:
    LevelReader& level_;
    std::string header_;
    int read_ = 0;  // records read so far
};

}  // namespace zk
