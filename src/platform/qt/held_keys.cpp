/*
 * Keeps a set of source bits for each held key, which is up once no bit is left.
 */
#include "platform/qt/held_keys.h"

namespace zk {

void HeldKeys::press(int code, KeySource source) { holders_[code] |= uint8_t(source); }

bool HeldKeys::release(int code, KeySource source) {
    auto it = holders_.find(code);
    if (it == holders_.end()) return true;
    // Holders 3 less source 1 leave 2: still held.
    it->second &= uint8_t(~uint8_t(source));
    if (it->second != 0) return false;
    holders_.erase(it);
    return true;
}

std::vector<int> HeldKeys::releaseAll() {
    std::vector<int> codes;
    for (const auto& [code, holders] : holders_) codes.push_back(code);
    holders_.clear();
    return codes;
}

}  // namespace zk
