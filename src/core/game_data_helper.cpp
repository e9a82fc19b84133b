#include "core/game_data_helper.hpp"

#include <algorithm>

#include "core/game_save_data.hpp"
#include "core/progress_limits.hpp"
#include "core/save_file_format.hpp"
#include "core/save_writer.hpp"
#include "core/settings.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

GameLoadData GameDataHelper::gameLoadData;
std::string GameDataHelper::filePath;
bool GameDataHelper::saveWaits_ = false;
GameSaveData GameDataHelper::waitingRecord_;
std::string GameDataHelper::waitingPath_;

namespace {
bool InAFrame() {
    return platform::Engine::HasCurrent() && platform::Engine::Current().frameUnderWay();
}

// The last record handed to the writer, and its file: what that file holds once it is written.
std::string& LastHandedPath() {
    static std::string path;
    return path;
}
GameSaveData& LastHandedRecord() {
    static GameSaveData record;
    return record;
}

// The record, copied as it is now, written by the save writer.
void HandOver(const std::string& path, const GameSaveData& record) {
    LastHandedPath() = path;
    LastHandedRecord() = record;
    SaveWriter::Files().Submit(
        path, [path, record] { GameDataHelper::gameLoadData.SerializeData(path, record); });
}

// A load while the file's last save is still on its way takes that save's record, as the file
// will hold it (through the file's own format, so it reads back exactly as from the disk), and
// the frame does not wait for the disk.
bool LoadFromTheWritersRecord(const std::string& path) {
    if (LastHandedPath() != path || !SaveWriter::Files().Writing(path)) return false;
    save_file::DecodeResult decoded = save_file::Decode(save_file::Encode(LastHandedRecord()));
    if (!decoded.record) return false;
    progress::ClampToPlayableRange(*decoded.record);
    GameSaveData::Instance = std::make_shared<GameSaveData>(std::move(*decoded.record));
    return true;
}
}  // namespace

void GameDataHelper::SaveProgess() {
    platform::Engine* engine =
        platform::Engine::HasCurrent() ? &platform::Engine::Current() : nullptr;
    if (!engine || !engine->frameUnderWay()) {
        FlushSaves();
        HandOver(GetFilePath(), *GameSaveData::Instance);
        SaveWriter::Files().Flush();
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
    HandOver(waitingPath_, waitingRecord_);
}

void GameDataHelper::FlushSaves() {
    WriteWaitingSave();
    SaveWriter::Files().Flush();
}

void GameDataHelper::ForgetWaitingSave() {
    saveWaits_ = false;
}

void GameDataHelper::LoadProgress() {
    const std::string path = GetFilePath();
    WriteWaitingSave();
    if (LoadFromTheWritersRecord(path)) return;
    // Another file's save still on its way (a child's before the switch) goes first: the
    // writer's state must be still while the file is read. The settings' writes need no wait.
    if (SaveWriter::Files().Writing(LastHandedPath())) SaveWriter::Files().Flush();
    // The first start creates the file as DeserializeData would, but through the writer: the
    // scene that starts does not wait for the disk. Outside a frame it is there on return.
    if (!gameLoadData.memoryIsNewer() && !platform::FileExists(path)) {
        platform::Log("File Create");
        HandOver(path, *GameSaveData::Instance);
        if (!InAFrame()) SaveWriter::Files().Flush();
        gameLoadData.InitValue();
        return;
    }
    gameLoadData.DeserializeData(path);
}

bool GameDataHelper::RestorePreviousProgress() {
    FlushSaves();
    return gameLoadData.RestorePrevious(GetFilePath());
}

void GameDataHelper::DeleteGameProgress() {
    FlushSaves();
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
