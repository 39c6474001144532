#pragma once
// A file's fingerprint: the SHA-256 of its bytes, so that a record kept for a
// file (a best time, a recorded run) can tell the file from an edited copy.

#include <string>

namespace zk {

// The SHA-256 of the file's bytes in lowercase hex; empty when it cannot be read.
std::string filesha256(const std::string& path);

}  // namespace zk
