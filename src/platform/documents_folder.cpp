#include "platform/documents_folder.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files.hpp"

namespace platform {
namespace {

std::string& ChosenFolder() {
    static std::string chosen;
    return chosen;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// What `xdg-user-dir DOCUMENTS` prints, without its line end; empty when it is not there. The
// command line is fixed: nothing from a file goes into it.
std::string AskXdgUserDir() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
    FILE* pipe = popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
#endif
}

std::string UsersDocumentsFolder() {
    const std::string home = Home();
    const std::string xdg = AskXdgUserDir();
    // The tool answers the home folder itself when no documents folder is set up.
    if (!xdg.empty() && xdg.front() == '/' && xdg != home && xdg != home + "/") return xdg;
    return home.empty() ? "Documents" : JoinPath(home, "Documents");
}

}  // namespace

std::string DocumentsFolder() {
    if (!ChosenFolder().empty()) return ChosenFolder();
    // Asked once: the answer does not change while the game runs.
    static const std::string users = UsersDocumentsFolder();
    return users;
}

void SetDocumentsFolder(std::string path) {
    ChosenFolder() = std::move(path);
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
