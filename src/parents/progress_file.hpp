#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.hpp"

// A file that carries every child's progress and the settings to another device or browser:
// small JSON text of its own layout, never the save file's. It holds the format's name and
// version, the settings file's bytes and each child's save file bytes (base64), and a checksum
// of all of it, so that a file cut short or changed on its way is known before it is used.
namespace parents {

inline constexpr const char* kProgressFormat = "tinytill-progress";
inline constexpr int kProgressVersion = 1;
inline constexpr std::size_t kMaxProgressFileBytes = 4 << 20;

// One child's save in the file: the profile's folder and the save file's bytes (none when the
// child has not played yet).
struct CarriedSave {
    std::string folder{};
    std::optional<std::vector<std::uint8_t>> bytes{};
    bool operator==(const CarriedSave&) const = default;
};

struct CarriedProgress {
    std::string settingsText{};  // settings.json as it is
    Settings settings{};         // and as the game reads it
    std::vector<CarriedSave> saves{};
};

// The file's text for settings.json's text and the saves. `made` is the day it was made
// ("YYYY-MM-DD"), for a grown-up who opens it.
std::string WriteProgressFile(const std::string& settingsText,
                              const std::vector<CarriedSave>& saves, const std::string& made);

// Why a file was refused.
enum class ProgressFileProblem {
    None,
    NotOurs,  // not a progress file of this game at all
    Newer,    // made by a newer version of the game
    Damaged,  // cut short, changed, or holding something the game cannot read
};

struct ProgressFileRead {
    std::optional<CarriedProgress> progress{};
    ProgressFileProblem problem = ProgressFileProblem::None;
    std::string detail{};  // for the log
};

// Checks the whole file before anything is used: format and version, the checksum, the
// settings (read as settings.json is read, with nothing ignored, so a child's folder is one
// plain name), and every save read by the game's own save reader, one per profile at most.
ProgressFileRead ReadProgressFile(const std::string& text);

}  // namespace parents
