#include "core/game_data_helper.hpp"

#include <algorithm>

#include "core/game_save_data.hpp"
#include "core/settings.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"

GameLoadData GameDataHelper::gameLoadData;
std::string GameDataHelper::filePath;
bool GameDataHelper::saveWaits_ = false;
GameSaveData GameDataHelper::waitingRecord_;
std::string GameDataHelper::waitingPath_;

void GameDataHelper::SaveProgess() {
    platform::Engine* engine =
        platform::Engine::HasCurrent() ? &platform::Engine::Current() : nullptr;
    if (!engine || !engine->frameUnderWay()) {
        gameLoadData.SerializeData(GetFilePath(), *GameSaveData::Instance);
        return;
    }
    // Copied as it is now: what the scripts change after this save is not part of it.
    waitingRecord_ = *GameSaveData::Instance;
    waitingPath_ = GetFilePath();
    if (saveWaits_) return;
    saveWaits_ = true;
    engine->AtFrameEnd(WriteWaitingSave);
}

void GameDataHelper::WriteWaitingSave() {
    if (!saveWaits_) return;
    saveWaits_ = false;
    gameLoadData.SerializeData(waitingPath_, waitingRecord_);
}

void GameDataHelper::ForgetWaitingSave() {
    saveWaits_ = false;
}

void GameDataHelper::LoadProgress() {
    WriteWaitingSave();
    gameLoadData.DeserializeData(GetFilePath());
}

bool GameDataHelper::RestorePreviousProgress() {
    WriteWaitingSave();
    return gameLoadData.RestorePrevious(GetFilePath());
}

void GameDataHelper::DeleteGameProgress() {
    WriteWaitingSave();
    gameLoadData.DeleteData(GetFilePath());
}

std::string GameDataHelper::GetFilePath() {
    // Checked at every use, so the save goes into the data folder of the game now running, also
    // when an earlier game of this process played in another one. A child's own folder inside
    // the data folder (chosen by the profiles) is kept; before one is chosen, the settings'
    // current child plays, however the game was started (a scene named on the command line too).
    const std::string data = platform::PersistentDataPath();
    if (filePath != data && !filePath.starts_with(platform::JoinPath(data, "")))
        filePath = CurrentChildFolder(data);
    return platform::JoinPath(filePath, "GameDataFile.bin");
}

std::string GameDataHelper::CurrentChildFolder(const std::string& dataFolder) {
    const parents::Settings& settings = parents::CurrentSettings();
    if (settings.profiles.empty()) return dataFolder;
    const auto last = static_cast<int>(settings.profiles.size()) - 1;
    const std::string& folder =
        settings.profiles[std::clamp(settings.currentProfile, 0, last)].folder;
    return folder.empty() ? dataFolder : platform::JoinPath(dataFolder, folder);
}
