#include "parents/progress_clearing.hpp"

#include <memory>

#include "core/game_data_helper.hpp"
#include "core/game_load_data.hpp"
#include "core/game_save_data.hpp"
#include "core/save_file_format.hpp"
#include "parents/play_report.hpp"
#include "parents/profiles.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

const Profile* ProfileAt(int index) {
    const Settings& settings = CurrentSettings();
    if (index < 0 || index >= static_cast<int>(settings.profiles.size())) return nullptr;
    return &settings.profiles[index];
}

std::string BackupOf(const std::string& saveFile) {
    return saveFile + ".bak";
}

// A rename replaces an older backup in one step; the save itself is never half-moved.
bool MoveOver(const std::string& from, const std::string& to) {
    std::string error;
    if (platform::RenameFile(from, to, &error)) return true;
    platform::Log(error);
    return false;
}

}  // namespace

bool ClearProgress(int index) {
    const Profile* profile = ProfileAt(index);
    if (!profile) return false;
    // A save still on its way would land on the cleared file.
    GameDataHelper::FlushSaves();
    const std::string save = ProfileSaveFile(*profile);
    const bool hadFile = platform::FileExists(save);
    if (hadFile && !MoveOver(save, BackupOf(save))) {
        platform::Log("Progress of " + ProfileName(*profile) + " not cleared");
        return false;
    }
    // "Levels played" starts again with the progress; the undo gives the count back.
    Profile& counted = CurrentSettings().profiles[index];
    counted.levelsPlayedBeforeClear = counted.levelsPlayed;
    counted.levelsPlayed = 0;
    SaveCurrentSettings();
    // What the report saw goes with the progress, and comes back with an undo.
    const std::string report = ReportFile(*profile);
    if (platform::FileExists(report)) MoveOver(report, BackupOf(report));
    const GameSaveData fresh;
    GameLoadData().SerializeData(save, fresh);
    if (index == CurrentProfileIndex())
        GameSaveData::Instance = std::make_shared<GameSaveData>(fresh);
    // The log names a backup only where one was made.
    platform::Log("Progress of " + ProfileName(*profile) + " cleared; " +
                  (hadFile ? "the old file is kept as " + BackupOf(save)
                           : std::string("there was no saved progress to keep")));
    return true;
}

bool CanUndoClear(int index) {
    const Profile* profile = ProfileAt(index);
    return profile && platform::FileExists(BackupOf(ProfileSaveFile(*profile)));
}

bool UndoClear(int index) {
    if (!CanUndoClear(index)) return false;
    GameDataHelper::FlushSaves();
    const Profile& profile = *ProfileAt(index);
    const std::string save = ProfileSaveFile(profile);
    if (!MoveOver(BackupOf(save), save)) return false;
    const std::string report = ReportFile(profile);
    if (platform::FileExists(BackupOf(report))) MoveOver(BackupOf(report), report);
    if (index == CurrentProfileIndex()) GameLoadData().DeserializeData(save);
    Profile& counted = CurrentSettings().profiles[index];
    counted.levelsPlayed = counted.levelsPlayedBeforeClear;
    counted.levelsPlayedBeforeClear = 0;
    SaveCurrentSettings();
    platform::Log("Progress of " + ProfileName(profile) + " taken back from " + BackupOf(save));
    return true;
}

}  // namespace parents
