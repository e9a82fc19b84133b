#include "core/game_data_helper.hpp"

#include "core/game_save_data.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"

GameLoadData GameDataHelper::gameLoadData;
std::string GameDataHelper::filePath;

void GameDataHelper::SaveProgess() {
    gameLoadData.SerializeData(GetFilePath(), *GameSaveData::Instance);
}

void GameDataHelper::LoadProgress() {
    gameLoadData.DeserializeData(GetFilePath());
}

void GameDataHelper::DeleteGameProgress() {
    gameLoadData.DeleteData(GetFilePath());
}

std::string GameDataHelper::GetFilePath() {
    // Checked at every use, so the save goes into the data folder of the game now running, also
    // when an earlier game of this process played in another one. A child's own folder inside
    // the data folder (chosen by the profiles) is kept.
    const std::string data = platform::PersistentDataPath();
    if (filePath != data && !filePath.starts_with(platform::JoinPath(data, ""))) filePath = data;
    return platform::JoinPath(filePath, "GameDataFile.bin");
}
