#include "platform/runtime/keep_faults.h"

#include <cstdio>
#include <deque>
#include <set>

namespace zk {

namespace {

struct Said {
    std::set<std::string> things;
    std::deque<std::string> forthepicture;
};

Said& said() {
    static Said s;
    return s;
}

}  // namespace

bool tellkeepfault(const std::string& thing, const std::string& why) {
    Said& s = said();
    if (!s.things.insert(thing).second) return false;
    std::fprintf(stderr, "Zeffik3D: could not keep %s (%s); what was kept before stays as it was\n", thing.c_str(), why.c_str());
    s.forthepicture.push_back("Could not keep " + thing);
    return true;
}

std::optional<std::string> nextkeepfault() {
    Said& s = said();
    if (s.forthepicture.empty()) return std::nullopt;
    std::string words = std::move(s.forthepicture.front());
    s.forthepicture.pop_front();
    return words;
}

void forgetkeepfaults() { said() = Said{}; }

}  // namespace zk
