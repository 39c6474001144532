// Fuzzes the level reader: the input is a level file, read as the loader reads
// it (platform/files/level_records.h: the header, then records of type, x, z,
// y until the end test says the file is done) until the end or an error.
//
// Besides crashes and undefined behaviour it stops on:
// - an error other than the reader's three kinds, or one not naming the file;
// - a number that is not finite;
// - records that do not read back the same once written plainly;
// - a different result when the same bytes come in pieces of three, as from
//   a file read a piece at a time.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/blockbox.h"
#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/runtime/arith.h"
#include "platform/runtime/errors.h"

namespace {

using Record = zk::LevelRecord;

void expect(bool condition) {
    if (!condition) std::abort();
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Outcome {
    std::vector<Record> records;
    std::string error;
};

// Reads records until the end or an error; the records read before it are kept.
// With pieces, the reader takes the bytes three at a time.
Outcome readLevel(const std::string& bytes, bool pieces = false) {
    Outcome out;
    std::vector<Record>& records = out.records;
    std::size_t given = 0;
    const auto inThrees = [&](char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, std::size_t(3), bytes.size() - given});
        std::memcpy(buffer, bytes.data() + given, n);
        given += n;
        return n;
    };
    try {
        zk::LevelReader level =
            pieces ? zk::LevelReader(zk::ByteSource(inThrees), "fuzz.txt") : zk::LevelReader(bytes, "fuzz.txt");
        zk::LevelRecords walk(level);
        while (walk.more()) records.push_back(walk.read());
    } catch (const zk::RuntimeError& e) {
        const zk::ErrorKind kind = e.kind();
        expect(kind == zk::ErrorKind::TypeMismatch || kind == zk::ErrorKind::Overflow ||
               kind == zk::ErrorKind::InputPastEndOfFile);
        expect(std::string(e.what()).find(": fuzz.txt: ") != std::string::npos);
        out.error = e.what();
    }
    return out;
}

bool sameRecords(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || !sameBits(a[i].x, b[i].x) || !sameBits(a[i].z, b[i].z) ||
            !sameBits(a[i].y, b[i].y))
            return false;
    return true;
}

// A number as plain digits, the shortest that reads back to the same value.
void appendPlain(std::string& text, double value) {
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    expect(result.ec == std::errc());
    text.append(buffer.data(), result.ptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = readLevel(bytes);
    const Outcome inPieces = readLevel(bytes, true);
    expect(sameRecords(inPieces.records, whole.records) && inPieces.error == whole.error);
    const std::vector<Record>& records = whole.records;

    std::string plain = "\"fuzzed\"\n";
    for (const Record& r : records) {
        expect(std::isfinite(r.x) && std::isfinite(r.z) && std::isfinite(r.y));
        plain += std::to_string(r.type) + ",";
        appendPlain(plain, r.x);
        plain += ",";
        appendPlain(plain, r.z);
        plain += ",";
        appendPlain(plain, r.y);
        plain += "\n";
        // The loader's conversion to world units either fits or is Overflow.
        try {
            (void)zk::toFloat(zk::checkedDouble(r.x * zk::kGridStep));
            (void)zk::toFloat(zk::checkedDouble(r.y * zk::kGridStep - zk::kBlockDrop));
            (void)zk::toFloat(zk::checkedDouble(r.z * zk::kGridStep));
        } catch (const zk::RuntimeError& e) {
            expect(e.kind() == zk::ErrorKind::Overflow);
        }
    }
    if (records.empty()) return 0;

    expect(sameRecords(readLevel(plain).records, records));
    return 0;
}
