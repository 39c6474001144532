#include "platform/runtime/keep_faults.h"

#include <cstdio>

namespace zk {

bool KeepFaults::tell(const std::string& thing, const std::string& why) {
    if (!said_.insert(thing).second) return false;
    std::fprintf(stderr, "Zeffik3D: could not keep %s (%s); what was kept before stays as it was\n", thing.c_str(), why.c_str());
    forThePicture_.push_back("Could not keep " + thing);
    return true;
}

std::optional<std::string> KeepFaults::next() {
    if (forThePicture_.empty()) return std::nullopt;
    std::string words = std::move(forThePicture_.front());
    forThePicture_.pop_front();
    return words;
}

}  // namespace zk
