#include "platform/window/key_presses.h"

#include <array>
#include <cstddef>

namespace zk {

namespace {

// The toolkit delivers codes 0 to 255 only.
std::array<uint32_t, 256> presses{};

bool counted(int code) { return code >= 0 && code < int(presses.size()); }

}  // namespace

uint32_t keypresses(int code) { return counted(code) ? presses[std::size_t(code)] : 0; }

void countkeypress(int code) {
    if (counted(code)) ++presses[std::size_t(code)];
}

}  // namespace zk
