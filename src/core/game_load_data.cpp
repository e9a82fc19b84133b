#include "core/game_load_data.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/progress_limits.hpp"
#include "core/save_file_format.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace {

void ClearFirstLevels(std::vector<std::int32_t>& stars) {
    if (stars.size() < GameSaveData::kLevelsPerCategory)
        stars.resize(GameSaveData::kLevelsPerCategory);
    std::fill_n(stars.begin(), GameSaveData::kLevelsPerCategory, 0);
}

}  // namespace

void GameLoadData::SerializeData(const std::string& filePath, const GameSaveData& objectType) {
    // The file that could not be read may be moved aside by now; until it is, it stays as it
    // is, and so does the record in memory.
    if (untouchable_ == filePath && !MoveUnreadableFileAside(filePath, "")) return;
    if (!Write(filePath, objectType)) {
        memoryIsNewer_ = true;
        return;
    }
    if (memoryIsNewer_) platform::Log("Save file written again");
    memoryIsNewer_ = false;
    loggedFailure_ = false;
}

void GameLoadData::DeserializeData(const std::string& filePath) {
    // After a failed save the file is older than the record in memory, so it is not read
    // until the record has reached it.
    if (memoryIsNewer_) {
        SerializeData(filePath, *GameSaveData::Instance);
        if (memoryIsNewer_) return;
    }
    if (!platform::FileExists(filePath)) {
        platform::Log("File Create");
        SerializeData(filePath, *GameSaveData::Instance);
        InitValue();
        return;
    }
    const platform::FileReadResult file = platform::ReadWholeFile(filePath, kMaxFileBytes);
    save_file::DecodeResult decoded;
    if (file.status == platform::FileReadResult::Status::Ok)
        decoded = save_file::Decode(file.bytes);
    else
        decoded.error = file.error;
    if (!decoded.record) {
        MoveUnreadableFileAside(filePath, decoded.error);
        LoadPreviousInstead(filePath);
        return;
    }
    untouchable_.clear();  // it could be read after all
    wentBackFor_.clear();
    progress::ClampToPlayableRange(*decoded.record);
    GameSaveData::Instance = std::make_shared<GameSaveData>(std::move(*decoded.record));
}

std::optional<GameSaveData> GameLoadData::ReadPrevious(const std::string& filePath) {
    const std::string target = platform::FollowLinks(filePath);
    if (target.empty()) return std::nullopt;
    const platform::FileReadResult previous =
        platform::ReadWholeFile(target + kPreviousSuffix, kMaxFileBytes);
    if (previous.status != platform::FileReadResult::Status::Ok) return std::nullopt;
    return save_file::Decode(previous.bytes).record;
}

// The save before the last one is a child's game too: far better than a fresh start, which
// would soon be saved over it. It is written at once in the damaged file's place (when that
// was moved aside), where it stays the step back.
void GameLoadData::LoadPreviousInstead(const std::string& filePath) {
    // Once per file: while the damaged file stays (it could not be moved), the record in
    // memory is the truth and later loads keep it.
    if (wentBackFor_ == filePath) return;
    wentBackFor_ = filePath;
    std::optional<GameSaveData> previous = ReadPrevious(filePath);
    if (!previous) return;  // the record in memory plays on, as it is
    progress::ClampToPlayableRange(*previous);
    GameSaveData::Instance = std::make_shared<GameSaveData>(std::move(*previous));
    platform::Log("Went back to the previous save (" + filePath + kPreviousSuffix + ")");
    if (untouchable_.empty()) SerializeData(filePath, *GameSaveData::Instance);
}

void GameLoadData::DeleteData(const std::string& filePath) {
    if (!platform::FileExists(filePath)) return;
    platform::Log("File Deleted");
    std::string error;
    if (!platform::DeleteFile(filePath, &error)) platform::Log("Save file not deleted: " + error);
}

bool GameLoadData::RestorePrevious(const std::string& filePath, bool intoMemory) {
    std::optional<GameSaveData> previous = ReadPrevious(filePath);
    if (!previous) {
        platform::Log("No previous save file to go back to");
        return false;
    }
    if (!Write(filePath, *previous)) return false;
    memoryIsNewer_ = false;
    loggedFailure_ = false;
    progress::ClampToPlayableRange(*previous);
    if (intoMemory) GameSaveData::Instance = std::make_shared<GameSaveData>(std::move(*previous));
    platform::Log("Went back to the previous save");
    return true;
}

// A list shorter than ten entries (set so in memory) is first lengthened, so that every level
// has its entry.
void GameLoadData::InitValue() {
    GameSaveData& record = *GameSaveData::Instance;
    ClearFirstLevels(record.saveStarsValue1);
    ClearFirstLevels(record.saveStarsValue2);
    ClearFirstLevels(record.saveStarsValue3);
}

bool GameLoadData::Write(const std::string& filePath, const GameSaveData& record) {
    std::string error;
    if (platform::CreateFolders(platform::ParentFolder(filePath), &error) &&
        platform::WriteFileAtomically(filePath, save_file::Encode(record), &error,
                                      {.keepPreviousAs = kPreviousSuffix}))
        return true;
    // A full or read-only disk fails every save until it is mended: told once.
    if (!loggedFailure_) platform::Log("Save file not written, progress kept in memory: " + error);
    loggedFailure_ = true;
    return false;
}

// Through a symbolic link, the file it leads to is the one moved, beside itself.
bool GameLoadData::MoveUnreadableFileAside(const std::string& filePath,
                                           const std::string& problem) {
    const std::string target = platform::FollowLinks(filePath);
    if (target.empty() || !platform::FileExists(target)) {
        untouchable_.clear();  // gone by now: nothing left to keep
        return true;
    }
    std::string error;
    const std::string aside = platform::MoveFileAside(target, kAsideSuffix, &error);
    if (aside.empty()) {
        if (untouchable_ != filePath)
            platform::Log("Save file unreadable (" + problem + "), could not move it aside (" +
                          error + "): the game will not save over it");
        untouchable_ = filePath;
        return false;
    }
    if (untouchable_ == filePath)
        platform::Log("Save file that could not be read moved to " + aside);
    else
        platform::Log("Save file unreadable (" + problem + "), moved to " + aside);
    untouchable_.clear();
    const auto removed = platform::RemoveOldFilesAside(target, kAsideSuffix, kFilesAsideKept);
    if (!removed.empty())
        platform::Log("Removed " + std::to_string(removed.size()) +
                      " older unreadable save file(s), " + removed.back() +
                      " the oldest: only the newest " + std::to_string(kFilesAsideKept) +
                      " are kept");
    return true;
}
