#include "world/run/pass_hooks.h"

namespace zk {

namespace {
int updatesrunning = 0;
}  // namespace

bool inupdate() { return updatesrunning > 0; }
UpdateScope::UpdateScope() { ++updatesrunning; }
UpdateScope::~UpdateScope() { --updatesrunning; }

PassHooks& passhooks() {
    static PassHooks hooks;
    return hooks;
}

}  // namespace zk
