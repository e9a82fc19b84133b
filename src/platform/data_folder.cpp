#include "platform/data_folder.hpp"

#include <cstdlib>

#include "platform/files.hpp"

namespace platform {
namespace {

std::string g_chosenPath;

constexpr const char* kAppFolder = "TinyTill";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The XDG rule: $XDG_DATA_HOME if it is an absolute path, else ~/.local/share.
std::string UserDataFolder() {
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return JoinPath(xdg, kAppFolder);
    const std::string home = Environment("HOME");
    if (!home.empty()) return JoinPath(JoinPath(home, ".local/share"), kAppFolder);
    // No home at all (a bare service account): keep the progress beside the game.
    return kAppFolder;
}

}  // namespace

std::string PersistentDataPath() {
    return g_chosenPath.empty() ? UserDataFolder() : g_chosenPath;
}

void SetPersistentDataPath(std::string path) {
    g_chosenPath = std::move(path);
}

}  // namespace platform
