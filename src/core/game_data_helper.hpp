#pragma once

#include <string>

#include "core/game_load_data.hpp"

// The scripts' way to the save file "GameDataFile.bin" in the persistent data folder.
// Only class-level members; the record itself is GameSaveData::Instance.
class GameDataHelper {
public:
    GameDataHelper() = delete;

    static GameLoadData gameLoadData;
    // The folder of the save file: the persistent data folder, or a child's folder inside it.
    // At every save, load or delete a path outside the platform's data folder is replaced by
    // that folder (empty until the first), so it follows the folder the running game plays in.
    static std::string filePath;

    // Writes GameSaveData::Instance to the save file.
    static void SaveProgess();
    // Reads the save file into GameSaveData::Instance, or creates the file when it is missing.
    static void LoadProgress();
    // Deletes the save file; the record in memory stays.
    static void DeleteGameProgress();
    // The save file's path: filePath joined with "GameDataFile.bin".
    static std::string GetFilePath();
};
