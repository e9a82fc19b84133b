#include "parents/progress_clearing.hpp"

#include <memory>
#include <optional>

#include "core/game_data_helper.hpp"
#include "core/game_load_data.hpp"
#include "core/game_save_data.hpp"
#include "core/progress_amount.hpp"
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

std::optional<GameSaveData> RecordIn(const std::string& path) {
    const platform::FileReadResult file =
        platform::ReadWholeFile(path, GameLoadData::kMaxFileBytes);
    if (file.status != platform::FileReadResult::Status::Ok) return std::nullopt;
    return save_file::Decode(file.bytes).record;
}

// Keeps what the clear takes away. The backup is the one "Undo clear" brings back, so it must
// hold the most: a parent who clears twice (or clears a game just begun) gets the progress of
// the first clear back. A file with less than the backup, but more than a fresh start, is moved
// aside beside it rather than lost. False when the file that holds the progress could not be
// kept; then nothing is to be cleared.
bool KeepClearedFile(const std::string& save, std::string& keptAs) {
    const std::string backup = BackupOf(save);
    const std::optional<GameSaveData> cleared = RecordIn(save);
    const std::optional<GameSaveData> kept =
        platform::FileExists(backup) ? RecordIn(backup) : std::nullopt;
    const bool backupHoldsMore = kept && (!cleared || !progress::HoldsMore(*cleared, *kept));
    if (!backupHoldsMore) {
        keptAs = backup;
        return MoveOver(save, backup);
    }
    keptAs = backup;
    if (cleared && (progress::IsFreshStart(*cleared) || *cleared == *kept))
        return true;  // nothing in it that is not kept already
    std::string error;
    const std::string aside =
        platform::MoveFileAside(save, cleared ? ".bak" : GameLoadData::kAsideSuffix, &error);
    if (aside.empty()) platform::Log(error);
    return !aside.empty();
}

}  // namespace

bool ClearProgress(int index) {
    const Profile* profile = ProfileAt(index);
    if (!profile) return false;
    // A save still on its way would land on the cleared file.
    GameDataHelper::FlushSaves();
    const std::string save = ProfileSaveFile(*profile);
    const bool hadFile = platform::FileExists(save);
    std::string keptAs;
    if (hadFile && !KeepClearedFile(save, keptAs)) {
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
                  (hadFile ? "the old file is kept as " + keptAs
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
