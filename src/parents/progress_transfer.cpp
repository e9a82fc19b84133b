/*
 * Exports the progress of this data folder, and replaces it with that of a progress file or of the
 * backup. Import and undo share one path: ReadProgressFile checks the text, then Apply swaps the
 * files and restarts play from them. Import writes the backup through ExportProgress before Apply
 * touches anything, and stops if that fails. Undo reads that backup and removes it once it has
 * been applied in full.
 */
#include "parents/progress_transfer.hpp"

#include <algorithm>
#include <cctype>

#include "core/game_data_helper.hpp"
#include "core/game_load_data.hpp"
#include "parents/play_time.hpp"
#include "parents/profiles.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

constexpr const char* kNameStart = "TinyTill-progress-";
constexpr const char* kNameEnd = ".tinytill";

// A view without a copy: the text must outlive the span, so a temporary string may be passed only
// within the same full expression.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string BackupPath() {
    return platform::JoinPath(platform::PersistentDataPath(), kBeforeLoadFileName);
}

std::optional<std::vector<std::uint8_t>> SaveBytesOf(const Profile& profile) {
    const platform::FileReadResult file =
        platform::ReadWholeFile(ProfileSaveFile(profile), GameLoadData::kMaxFileBytes);
    if (file.status != platform::FileReadResult::Status::Ok) return std::nullopt;
    return file.bytes;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::string error;
    // The folder comes first, as the file cannot be created without it; if that fails, the write
    // is skipped and error holds the folder's failure.
    if (platform::CreateFolders(platform::ParentFolder(path), &error) &&
        platform::WriteFileAtomically(path, AsBytes(text), &error))
        return true;
    platform::Log("Progress file: " + path + " not written: " + error);
    return false;
}

// Each child's save in place: written, or removed for a child who has not played. The step
// back each save keeps belongs to the progress that was replaced, which the backup holds.
bool WriteSaves(const CarriedProgress& progress) {
    bool ok = true;
    for (const Profile& profile : progress.settings.profiles) {
        const std::string path = ProfileSaveFile(profile);
        const auto carried =
            std::find_if(progress.saves.begin(), progress.saves.end(),
                         [&](const CarriedSave& s) { return s.folder == profile.folder; });
        std::string error;
        platform::DeleteFile(path + GameLoadData::kPreviousSuffix);
        if (carried != progress.saves.end() && carried->bytes) {
            // ok stands last in the chain, so an earlier child's failure is remembered without
            // keeping this child's save from being written.
            ok = platform::CreateFolders(platform::ParentFolder(path), &error) &&
                 platform::WriteFileAtomically(path, *carried->bytes, &error) && ok;
        } else {
            ok = platform::DeleteFile(path, &error) && ok;
        }
        if (!error.empty()) platform::Log("Progress file: " + path + ": " + error);
    }
    return ok;
}

// The saves of children the new settings do not have go, so a child added later starts afresh.
void RemoveSavesOfChildrenGone(const Settings& before, const Settings& after) {
    for (const Profile& old : before.profiles) {
        // Children are matched by folder, not by name or position, so a renamed or reordered child
        // still counts as kept.
        const bool kept = std::any_of(after.profiles.begin(), after.profiles.end(),
                                      [&](const Profile& p) { return p.folder == old.folder; });
        if (kept) continue;
        platform::DeleteFile(ProfileSaveFile(old));
        platform::DeleteFile(ProfileSaveFile(old) + GameLoadData::kPreviousSuffix);
    }
}

// The game goes on from the files as they are now: the settings read again, the current
// child's save read into the record.
void PlayOnFromTheFiles() {
    // The settings are reset first because the last step asks for the current profile's index,
    // which must come from the new settings.
    ResetCurrentSettings();
    GameDataHelper::gameLoadData = GameLoadData();
    GameDataHelper::filePath.clear();
    UseProfile(CurrentProfileIndex());
}

bool Apply(const CarriedProgress& progress) {
    // What waits for the frame's end belongs to the progress being replaced.
    GameDataHelper::ForgetWaitingSave();
    ForgetWaitingSettings();
    // Copied while the old settings are still in use; they are the only list of the children whose
    // saves may have to go.
    const Settings before = CurrentSettings();
    RemoveSavesOfChildrenGone(before, progress.settings);
    bool ok = WriteSaves(progress);
    // Written even when a save failed, because ok is tested last.
    ok = WriteText(SettingsFilePath(), progress.settingsText) && ok;
    // Runs after a failed write too: some files may have changed already, and the game in memory
    // must match what is now on the disk.
    PlayOnFromTheFiles();
    return ok;
}

}  // namespace

std::string ProgressFileName(const std::string& day) {
    return kNameStart + day + kNameEnd;
}

bool IsProgressFileName(const std::string& name, std::string* day) {
    const std::string start = kNameStart, end = kNameEnd;
    // The exact length is checked as well, so start and end cannot overlap and ten characters are
    // left between them for the day.
    if (name.size() != start.size() + 10 + end.size() || !name.starts_with(start) ||
        !name.ends_with(end))
        return false;
    const std::string date = name.substr(start.size(), 10);
    for (std::size_t i = 0; i < date.size(); ++i) {
        // Dashes belong at positions 4 and 7, digits elsewhere. Only the shape is checked, so
        // "0000-99-99" passes.
        const bool dash = i == 4 || i == 7;
        if (dash ? date[i] != '-' : !std::isdigit(static_cast<unsigned char>(date[i])))
            return false;
    }
    if (day) *day = date;
    return true;
}

std::string ExportProgress() {
    // An import also comes through here for its backup, so a waiting save reaches the backup
    // before Apply forgets what is waiting.
    GameDataHelper::WriteWaitingSave();
    const Settings& settings = CurrentSettings();
    std::vector<CarriedSave> saves;
    for (const Profile& profile : settings.profiles)
        saves.push_back({profile.folder, SaveBytesOf(profile)});
    return WriteProgressFile(SettingsToJson(settings), saves, Today());
}

ImportResult ImportProgress(const std::string& text) {
    const ProgressFileRead read = ReadProgressFile(text);
    if (!read.progress) {
        platform::Log("Progress file refused: " + read.detail);
        return {false, read.problem, false};
    }
    // Without a backup nothing is replaced: the result says not loaded and not kept, with no
    // problem in the file itself.
    if (!WriteText(BackupPath(), ExportProgress())) return {false, ProgressFileProblem::None, true};
    const bool written = Apply(*read.progress);
    platform::Log(
        written ? "Progress file loaded; the progress before it is kept as " + BackupPath()
                : "Progress file loaded in part; the progress before it is in " + BackupPath());
    // Loaded together with notKept means that some files could not be written, while the backup
    // still holds the earlier progress.
    return {true, ProgressFileProblem::None, !written};
}

bool CanUndoImport() {
    return platform::FileExists(BackupPath());
}

bool UndoImport() {
    const platform::FileReadResult file =
        platform::ReadWholeFile(BackupPath(), kMaxProgressFileBytes);
    if (file.status != platform::FileReadResult::Status::Ok) return false;
    // The backup passes the same full check as a file from elsewhere, so a damaged one is refused
    // before any save is replaced.
    const ProgressFileRead read =
        ReadProgressFile(std::string(file.bytes.begin(), file.bytes.end()));
    if (!read.progress) {
        platform::Log("The progress from before the load cannot be read: " + read.detail);
        return false;
    }
    const bool ok = Apply(*read.progress);
    // Kept after a partial undo, so CanUndoImport stays true and the undo can be tried again.
    if (ok) platform::DeleteFile(BackupPath());
    return ok;
}

}  // namespace parents
