/*
 * Checks how the save folder is picked from an explicit choice, the environment and the user
 * record, and what happens when none of them gives one. The environment, the chosen path and the
 * home lookup are shared by the whole process, so each test sets them before asking for the path.
 */
#include "platform/data_folder.hpp"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace {

// Each case sets the environment it needs; ctest gives every test its own process.
struct FolderCase {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    const char* chosen;  // nullptr: not chosen
    std::string expected;
};

// A null value removes the variable, which the cases keep apart from one that is set but empty.
void SetOrUnset(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

TEST(PersistentDataPath, FollowsTheChoiceThenXdgThenHome) {
    // Fixes the user record's answer, so the three rows whose HOME is unset, empty or relative
    // expect the same folder on every machine.
    platform::SetHomeLookupForTests([] { return std::string("/home/record"); });
    const FolderCase cases[] = {
        {"/xdg", "/home/kid", nullptr, "/xdg/TinyTill"},
        {nullptr, "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {"", "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {"relative/dir", "/home/kid", nullptr, "/home/kid/.local/share/TinyTill"},
        {nullptr, nullptr, nullptr, "/home/record/.local/share/TinyTill"},
        {nullptr, "", nullptr, "/home/record/.local/share/TinyTill"},
        {nullptr, "relative", nullptr, "/home/record/.local/share/TinyTill"},
        {"/xdg", "/home/kid", "/from/command/line", "/from/command/line"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.expected);
        SetOrUnset("XDG_DATA_HOME", c.xdgDataHome);
        SetOrUnset("HOME", c.home);
        // Runs for rows without a choice too, so no row depends on what was set before it.
        platform::SetPersistentDataPath(c.chosen ? c.chosen : "");
        EXPECT_EQ(platform::PersistentDataPath(), c.expected);
    }
    platform::SetHomeLookupForTests(nullptr);
}

// Without HOME the home comes from the system's user record, never the working folder.
TEST(PersistentDataPath, WithoutHomeTheUserRecordHasIt) {
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    platform::SetPersistentDataPath("");
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(platform::PersistentDataPath(), std::string(user->pw_dir) + "/.local/share/TinyTill");
}

// A user with no home at all: said once, and nothing is written anywhere.
TEST(PersistentDataPath, WithNoHomeAtAllNothingIsWritten) {
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    platform::SetPersistentDataPath("");
    platform::SetHomeLookupForTests([] { return std::string(); });
    platform::SetLogToStderr(false);
    platform::LogCapture log;
    const std::string folder = platform::PersistentDataPath();
    // Asked a second time on purpose: both calls and the two refused writes below may together log
    // just one line.
    platform::PersistentDataPath();
    const std::uint8_t bytes[] = {1};
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(platform::JoinPath(folder, "GameDataFile.bin"),
                                               bytes, &error));
    EXPECT_FALSE(platform::CreateFolders(folder));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("plays without keeping progress"), std::string::npos);
    platform::SetHomeLookupForTests(nullptr);
}

}  // namespace
