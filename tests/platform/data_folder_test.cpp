/*
 * Checks which folder is used for saved data under different environments: an explicit choice
 * wins, then XDG_DATA_HOME, then HOME.
 */
#include "platform/data_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each case sets the environment it needs; ctest gives every test its own process.
struct FolderCase {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    const char* chosen;  // nullptr: not chosen
    std::string expected;
};

void SetOrUnset(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

TEST(PersistentDataPath, FollowsTheChoiceThenXdgThenHome) {
    // A relative XDG path is ignored in favour of the home folder. With nothing set, the result is
    // a bare relative name, and a chosen folder is used whole, with no name appended.
    const FolderCase cases[] = {
        {"/xdg", "/home/kid", nullptr, "/xdg/TinyTill"},
        {nullptr, "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {"", "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {"relative/dir", "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {nullptr, nullptr, nullptr, "TinyTill"},
        {"/xdg", "/home/kid", "/from/command/line", "/from/command/line"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.expected);
        SetOrUnset("XDG_DATA_HOME", c.xdgDataHome);
        SetOrUnset("HOME", c.home);
        // Called for each row, since the choice outlives a row.
        platform::SetPersistentDataPath(c.chosen ? c.chosen : "");
        EXPECT_EQ(platform::PersistentDataPath(), c.expected);
    }
}

}  // namespace
