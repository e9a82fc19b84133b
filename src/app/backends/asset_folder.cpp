/*
 * Takes the chosen folder as given, else the installed one if it contains an art folder, else the
 * build's; SDL's base path string is freed as soon as it is copied.
 */
#include "app/backends/asset_folder.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace backends {

std::string FindAssetFolder(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed =
            std::filesystem::path(base) / TINYTILL_INSTALLED_ASSETS;
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "art", ec))
            return std::filesystem::weakly_canonical(installed, ec).string();
    }
    return TINYTILL_ASSET_DIR;
}

}  // namespace backends
