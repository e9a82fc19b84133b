/*
 * Keeps the list of children in the settings and ties the playing one to its folder, save file and
 * progress in memory. Callers name a child by its index in the list, which shifts when an earlier
 * child is removed. UseProfile is where a switch happens: it points GameDataHelper at the child's
 * folder, replaces the shared GameSaveData and has the progress read again. Changes to the list
 * are written with SaveCurrentSettings, while the choice made in this run lives only in a static
 * flag.
 */
#include "parents/profiles.hpp"

#include <algorithm>

#include "core/game_data_helper.hpp"
#include "core/game_load_data.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

bool& ChoiceMade() {
    static bool made = false;
    return made;
}

struct PictureInfo {
    const char* id;
    const char* name;
    const char* art;
};
constexpr PictureInfo kPictures[] = {
    {"fox", "Fox", "profiles/fox"},       {"apple", "Apple", "goods/apple"},
    {"frog", "Frog", "profiles/frog"},    {"banana", "Banana", "goods/banana"},
    {"cherry", "Cherry", "goods/cherry"}, {"carrot", "Carrot", "goods/carrot"}};

// An id that is not in the table falls back to the first entry, so a name and a picture can be
// shown whatever the settings hold.
const PictureInfo& PictureOf(const Profile& profile) {
    for (const PictureInfo& info : kPictures)
        if (profile.picture == info.id) return info;
    return kPictures[0];
}

bool FolderTaken(const Settings& settings, const std::string& folder) {
    return std::any_of(settings.profiles.begin(), settings.profiles.end(),
                       [&](const Profile& p) { return p.folder == folder; });
}

bool PictureTaken(const Settings& settings, const std::string& picture) {
    return std::any_of(settings.profiles.begin(), settings.profiles.end(),
                       [&](const Profile& p) { return p.picture == picture; });
}

// A child's files that are kept when the child is removed.
constexpr const char* kChildFiles[] = {"GameDataFile.bin", "GameDataFile.bin.bak",
                                       "GameDataFile.bin.prev", "report.json"};
constexpr const char* kRemovedSuffix = ".removed";

bool KeepFilesOfRemoved(const Profile& profile) {
    std::string error;
    // A child with a folder of their own is moved in one rename. A folder that does not exist yet
    // holds nothing to keep, which counts as success.
    if (!profile.folder.empty()) {
        const std::string folder = ProfileFolder(profile);
        if (!platform::FileExists(folder)) return true;
        if (!platform::MoveFileAside(folder, kRemovedSuffix, &error).empty()) return true;
        platform::Log(error);
        return false;
    }
    // An empty folder name means the data folder itself, which also contains the other children's
    // folders. It must not be renamed, so only the files listed above are moved, and those that
    // are absent are skipped.
    for (const char* name : kChildFiles) {
        const std::string file = platform::JoinPath(ProfileFolder(profile), name);
        if (!platform::FileExists(file)) continue;
        if (platform::MoveFileAside(file, kRemovedSuffix, &error).empty()) {
            platform::Log(error);
            return false;
        }
    }
    return true;
}

// Cut at a whole UTF-8 letter, so a long name never ends in half a letter.
std::string CutName(const std::string& name) {
    if (name.size() <= kMaxProfileNameBytes) return name;
    // Bytes of the form 10xxxxxx continue a letter. If the first byte past the limit is one, the
    // cut steps back to where that letter starts and drops it whole: a two-byte letter starting at
    // limit - 1 moves the end to limit - 1.
    std::size_t end = kMaxProfileNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

}  // namespace

int CurrentProfileIndex() {
    const Settings& settings = CurrentSettings();
    // The stored index may lie outside the list, so it is clamped: 5 with three children gives 2.
    // The list must hold at least one profile, which RemoveProfile keeps by refusing to take the
    // last one.
    return std::clamp(settings.currentProfile, 0, static_cast<int>(settings.profiles.size()) - 1);
}

const Profile& CurrentProfile() {
    return CurrentSettings().profiles[CurrentProfileIndex()];
}

std::string ProfileName(const Profile& profile) {
    return profile.name.empty() ? PictureOf(profile).name : profile.name;
}

std::string ProfileArt(const Profile& profile) {
    return PictureOf(profile).art;
}

std::string ProfileFolder(const Profile& profile) {
    const std::string data = platform::PersistentDataPath();
    return profile.folder.empty() ? data : platform::JoinPath(data, profile.folder);
}

std::string ProfileSaveFile(const Profile& profile) {
    return platform::JoinPath(ProfileFolder(profile), "GameDataFile.bin");
}

void UseProfile(int index) {
    Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return;
    ChoiceMade() = true;
    // Compared before currentProfile is overwritten. The folder is checked too, because at the
    // start of a run the index can already match while no progress has been read from that child's
    // folder.
    const bool changed = settings.currentProfile != index ||
                         GameDataHelper::filePath != ProfileFolder(settings.profiles[index]);
    settings.currentProfile = index;
    SaveCurrentSettings();
    // Choosing the child who already plays keeps the progress in memory instead of replacing it
    // with what the file holds.
    if (!changed && !GameDataHelper::filePath.empty()) return;

    // The path has to be set before LoadProgress, and a new record is put in place first so that
    // nothing of the previous child's progress stays in it.
    GameDataHelper::filePath = ProfileFolder(settings.profiles[index]);
    GameSaveData::Instance = std::make_shared<GameSaveData>();
    GameDataHelper::LoadProgress();
    // The selection's scripts read the progress once per process; this child's must be read.
    GameManager& state = GameManager::Instance();
    state.gameDataInit = state.gameDataInit1 = state.gameDataInit2 = false;
    platform::Log("Playing as " + ProfileName(settings.profiles[index]));
}

int LastPlayedCategory() {
    return CurrentProfile().lastCategory;
}

void RememberPlayedCategory(int category) {
    if (category < 1 || category > 3) return;
    Settings& settings = CurrentSettings();
    Profile& profile = settings.profiles[CurrentProfileIndex()];
    if (profile.lastCategory == category) return;  // no write for a level of the same list
    profile.lastCategory = category;
    SaveCurrentSettings();
}

std::optional<int> AddProfile() {
    Settings& settings = CurrentSettings();
    if (static_cast<int>(settings.profiles.size()) >= kMaxProfiles) return std::nullopt;
    Profile profile;
    for (const std::string& picture : ProfilePictures())
        if (!PictureTaken(settings, picture)) {
            profile.picture = picture;
            break;
        }
    // Numbers start at 2 because the first child uses the data folder itself. The lowest free one
    // is taken: with "child2" and "child4" in use, the new folder is "child3". The loop ends once
    // a folder is set.
    for (int n = 2; profile.folder.empty(); ++n)
        if (!FolderTaken(settings, "child" + std::to_string(n)))
            profile.folder = "child" + std::to_string(n);
    settings.profiles.push_back(profile);
    SaveCurrentSettings();
    return static_cast<int>(settings.profiles.size()) - 1;
}

bool RemoveProfile(int index) {
    Settings& settings = CurrentSettings();
    const int count = static_cast<int>(settings.profiles.size());
    if (index < 0 || index >= count || count <= 1) return false;
    const int playing = CurrentProfileIndex();
    // A copy, since the name is still needed for the log after the entry is erased.
    const Profile removed = settings.profiles[index];
    // The files are moved before the list changes, so a failure here leaves the child on the list.
    if (!KeepFilesOfRemoved(removed)) {
        platform::Log(ProfileName(removed) + " not removed: the files could not be kept");
        return false;
    }
    settings.profiles.erase(settings.profiles.begin() + index);
    platform::Log(ProfileName(removed) + " removed; the files are kept with the ending " +
                  kRemovedSuffix);
    if (index == playing) {
        settings.currentProfile = 0;
        GameDataHelper::filePath.clear();  // so the first child's file is read afresh
        UseProfile(0);
        return true;
    }
    // Entries behind the removed one move down by one: if child 2 plays and child 0 is removed,
    // the same child is now at index 1.
    if (index < playing) settings.currentProfile = playing - 1;
    SaveCurrentSettings();
    return true;
}

void RenameProfile(int index, const std::string& name) {
    Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return;
    settings.profiles[index].name = CutName(name);
    SaveCurrentSettings();
}

bool NextFreePicture(int index) {
    Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return false;
    const auto& pictures = ProfilePictures();
    std::string& own = settings.profiles[index].picture;
    const auto at = std::find(pictures.begin(), pictures.end(), own);
    const std::size_t from =
        at == pictures.end() ? 0 : static_cast<std::size_t>(at - pictures.begin());
    // Goes once round the list, starting after the child's own picture and stopping before it
    // comes up again: from position 4 of six it tries 5, 0, 1, 2, 3.
    for (std::size_t step = 1; step < pictures.size(); ++step) {
        const std::string& next = pictures[(from + step) % pictures.size()];
        if (PictureTaken(settings, next)) continue;
        own = next;
        SaveCurrentSettings();
        return true;
    }
    return false;
}

bool AnotherPictureIsFree() {
    // With fewer children than pictures at least one picture must be unused, even if two children
    // share one.
    return CurrentSettings().profiles.size() < ProfilePictures().size();
}

bool ChildMustChoose() {
    return !ChoiceMade() && CurrentSettings().profiles.size() > 1;
}

void ResetProfileChoice() {
    ChoiceMade() = false;
}

GameSaveData ProgressOf(int index) {
    const Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return {};
    // The file can lag behind the record in memory for the playing child, so a copy of that record
    // is returned.
    if (index == CurrentProfileIndex() && GameSaveData::Instance) return *GameSaveData::Instance;
    GameDataHelper::FlushSaves();  // a save of that child may still be on its way
    const platform::FileReadResult file = platform::ReadWholeFile(
        ProfileSaveFile(settings.profiles[index]), GameLoadData::kMaxFileBytes);
    if (file.status != platform::FileReadResult::Status::Ok) return {};
    save_file::DecodeResult decoded = save_file::Decode(file.bytes);
    // A missing, oversized or undecodable file gives a fresh record, so callers cannot tell these
    // cases from a child who has not played yet.
    return decoded.record ? *decoded.record : GameSaveData{};
}

}  // namespace parents
