// The player's base folders from the environment, as the XDG rules find
// them: an absolute XDG_* value, else under an absolute HOME, else none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/xdg_folders.h"

namespace zk {
namespace {

// Checks the data and config folders found for a table of environments, each row giving three
// variables and the two folders expected. The fixture saves the process's own values, sets the
// row's before the test body runs and puts the saved ones back afterwards, so no row affects the
// next.
struct XdgCase {
    const char* name;
    const char* home;  // nullptr: unset
    const char* dataHome;
    const char* configHome;
    // Empty when no folder is to be found.
    std::string data;
    std::string config;
};

class XdgFolders : public ::testing::TestWithParam<XdgCase> {
protected:
    // A null value removes the variable, which is a different case from setting it to "".
    static void put(const char* variable, const char* value) {
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    }
    void SetUp() override {
        // Saved before the first put, and copied into strings, since a later setenv or unsetenv
        // may invalidate getenv's pointer.
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(variable)) kept_.emplace_back(variable, value);
        put("HOME", GetParam().home);
        put("XDG_DATA_HOME", GetParam().dataHome);
        put("XDG_CONFIG_HOME", GetParam().configHome);
    }
    void TearDown() override {
        // A variable unset at the start has no entry in kept_, so without this the row's value
        // would outlive the test.
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) unsetenv(variable);
        for (const auto& [variable, value] : kept_) setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

TEST_P(XdgFolders, AreFoundAsTheRulesSay) {
    EXPECT_EQ(xdgDataHome(), GetParam().data);
    EXPECT_EQ(xdgConfigHome(), GetParam().config);
}

// The two folders are judged apart: in no_home_one_absolute "/d" is taken, while "config" is
// relative and has no HOME to fall back on, giving "".
INSTANTIATE_TEST_SUITE_P(
    Environment, XdgFolders,
    ::testing::Values(XdgCase{"home_only", "/home/p", nullptr, nullptr, "/home/p/.local/share", "/home/p/.config"},
                      XdgCase{"absolute_xdg", "/home/p", "/d", "/c", "/d", "/c"},
                      XdgCase{"relative_xdg_ignored", "/home/p", "data", "./config", "/home/p/.local/share",
                              "/home/p/.config"},
                      XdgCase{"empty_xdg_ignored", "/home/p", "", "", "/home/p/.local/share", "/home/p/.config"},
                      XdgCase{"no_home", nullptr, nullptr, nullptr, "", ""},
                      XdgCase{"empty_home", "", nullptr, nullptr, "", ""},
                      XdgCase{"relative_home", "home/p", nullptr, nullptr, "", ""},
                      XdgCase{"no_home_relative_xdg", nullptr, "data", "config", "", ""},
                      XdgCase{"no_home_absolute_xdg", nullptr, "/d", "/c", "/d", "/c"},
                      XdgCase{"no_home_one_absolute", nullptr, "/d", "config", "/d", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk
