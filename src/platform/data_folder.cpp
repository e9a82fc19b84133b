#include "platform/data_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace platform {
namespace {

std::string g_chosenPath;

constexpr const char* kAppFolder = "TinyTill";
// Where a user without a home keeps nothing: every write there is refused, so the game plays
// on with its progress in memory.
constexpr const char* kNoHomeFolder = "/nonexistent/TinyTill";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The home folder in the system's user record; empty when the user has none.
std::string HomeInUserRecord() {
    const passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/') return "";
    return user->pw_dir;
}

std::string (*g_homeLookup)() = HomeInUserRecord;
bool g_toldNoHome = false;  // said once a process, or once a test that sets the look-up

// The XDG rule: $XDG_DATA_HOME if it is an absolute path, else ~/.local/share, the home being
// $HOME when it is an absolute path, else the one in the user record (a game started without
// HOME keeps its progress where it always does, not in whatever folder it was started in).
std::string UserDataFolder() {
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return JoinPath(xdg, kAppFolder);
    std::string home = Environment("HOME");
    if (home.empty() || home.front() != '/') home = g_homeLookup();
    if (!home.empty()) return JoinPath(JoinPath(home, ".local/share"), kAppFolder);
    if (!g_toldNoHome)
        Log("No home folder for this user (HOME is not set and the user record has none): the "
            "game plays without keeping progress; --data-dir chooses a folder");
    g_toldNoHome = true;
    RefuseWritesIn(kNoHomeFolder, "this user has no home folder");
    return kNoHomeFolder;
}

}  // namespace

std::string PersistentDataPath() {
    return g_chosenPath.empty() ? UserDataFolder() : g_chosenPath;
}

void SetPersistentDataPath(std::string path) {
    g_chosenPath = std::move(path);
}

void SetHomeLookupForTests(std::string (*lookup)()) {
    g_homeLookup = lookup ? lookup : HomeInUserRecord;
    g_toldNoHome = false;
}

}  // namespace platform
