#include "core/game_load_data.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/save_file_format.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace {

void KeepUnreadableFileAside(const std::string& filePath, const std::string& problem) {
    std::string error;
    const std::string aside = platform::MoveFileAside(filePath, ".bad", &error);
    if (aside.empty())
        platform::Log("Save file unreadable (" + problem + "), could not move it aside: " + error);
    else
        platform::Log("Save file unreadable (" + problem + "), moved to " + aside);
}

void ClearFirstLevels(std::vector<std::int32_t>& stars) {
    if (stars.size() < GameSaveData::kLevelsPerCategory)
        stars.resize(GameSaveData::kLevelsPerCategory);
    std::fill_n(stars.begin(), GameSaveData::kLevelsPerCategory, 0);
}

}  // namespace

void GameLoadData::SerializeData(const std::string& filePath, const GameSaveData& objectType) {
    std::string error;
    if (!platform::CreateFolders(platform::ParentFolder(filePath), &error) ||
        !platform::WriteFileAtomically(filePath, save_file::Encode(objectType), &error))
        platform::Log("Save file not written, progress kept in memory: " + error);
}

void GameLoadData::DeserializeData(const std::string& filePath) {
    if (!platform::FileExists(filePath)) {
        platform::Log("File Create");
        SerializeData(filePath, *GameSaveData::Instance);
        InitValue();
        return;
    }
    const platform::FileReadResult file = platform::ReadWholeFile(filePath, kMaxFileBytes);
    switch (file.status) {
        case platform::FileReadResult::Status::Failed:
            // The file may be fine and only out of reach for now, so it stays where it is.
            platform::Log("Save file not read, progress kept in memory: " + file.error);
            return;
        case platform::FileReadResult::Status::TooLarge:
            KeepUnreadableFileAside(filePath, file.error);
            return;
        case platform::FileReadResult::Status::Ok:
            break;
    }
    save_file::DecodeResult decoded = save_file::Decode(file.bytes);
    if (!decoded.record) {
        KeepUnreadableFileAside(filePath, decoded.error);
        return;
    }
    GameSaveData::Instance = std::make_shared<GameSaveData>(std::move(*decoded.record));
}

void GameLoadData::DeleteData(const std::string& filePath) {
    if (!platform::FileExists(filePath)) return;
    platform::Log("File Deleted");
    std::string error;
    if (!platform::DeleteFile(filePath, &error)) platform::Log("Save file not deleted: " + error);
}

// A list shorter than ten entries (set so in memory) is first lengthened, so that every level
// has its entry.
void GameLoadData::InitValue() {
    GameSaveData& record = *GameSaveData::Instance;
    ClearFirstLevels(record.saveStarsValue1);
    ClearFirstLevels(record.saveStarsValue2);
    ClearFirstLevels(record.saveStarsValue3);
}
