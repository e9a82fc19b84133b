/*
 * Compares the list of asset names compiled into the program with the files on disk and words the
 * result as one message for the player.
 */
#include "app/backends/asset_check.hpp"

#include <array>
#include <string_view>

#include "platform/files.hpp"

namespace app {
namespace {

// The game's pictures and sounds, relative to the assets folder, as the build found them.
constexpr std::string_view kAssets[] = {
#include "asset_manifest.inc"
};

}  // namespace

std::string MissingAssets(const std::string& folder) {
    // Answered before any counting, so a wrong folder is not reported as one with every file
    // missing.
    if (!platform::IsFolder(folder))
        return "The game's pictures and sounds are missing: there is no folder " + folder +
               " (give their folder with --assets FOLDER)";
    int missing = 0;
    std::string_view first;
    for (std::string_view name : kAssets) {
        if (platform::FileExists(platform::JoinPath(folder, std::string(name)))) continue;
        // The first name stays usable after the loop because it views the static list, not the
        // temporary string.
        if (missing++ == 0) first = name;
    }
    if (missing == 0) return {};
    return "The game's pictures and sounds are incomplete in the folder " + folder + ": " +
           std::to_string(missing) + " of " + std::to_string(std::size(kAssets)) +
           " files are missing, " + std::string(first) +
           " the first (give their folder with "
           "--assets FOLDER)";
}

}  // namespace app
