/*
 * Counts presses in one table slot per key code.
 */
#include "platform/window/key_presses.h"

#include <cstddef>

namespace zk {

namespace {

// Bounds the table index: 255 passes, -1 and 256 do not.
constexpr bool counted(int code) { return code >= 0 && code < 256; }

}  // namespace

uint32_t KeyPresses::of(int code) const { return counted(code) ? presses_[std::size_t(code)] : 0; }

void KeyPresses::count(int code) {
    if (counted(code)) ++presses_[std::size_t(code)];
}

}  // namespace zk
