/*
 * Both lookups share one rule, read the environment afresh on each call and do not check that the
 * folder exists.
 */
#include "platform/runtime/xdg_folders.h"

#include <cstdlib>

namespace zk {

namespace {

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the test too: its first character is the terminating zero.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string baseFolder(const char* variable, const char* underHome) {
    if (std::string given = absoluteVariable(variable); !given.empty()) return given;
    const std::string home = absoluteVariable("HOME");
    if (home.empty()) return {};
    return home + underHome;
}

}  // namespace

std::string xdgDataHome() { return baseFolder("XDG_DATA_HOME", "/.local/share"); }
std::string xdgConfigHome() { return baseFolder("XDG_CONFIG_HOME", "/.config"); }

}  // namespace zk
