#pragma once

#include <string>

#include "core/game_save_data.hpp"

#include "core/game_load_data.hpp"

// The scripts' way to the save file "GameDataFile.bin" in the persistent data folder.
// Only class-level members; the record itself is GameSaveData::Instance.
class GameDataHelper {
public:
    GameDataHelper() = delete;

    static GameLoadData gameLoadData;
    // The folder of the save file: the persistent data folder, or a child's folder inside it.
    // At every save, load or delete a path outside the platform's data folder is replaced by
    // the current child's folder in it (empty until the first), so it follows the folder the
    // running game plays in.
    static std::string filePath;

    // Writes GameSaveData::Instance, as it is now, to the save file. During a frame the save
    // waits for the frame's end, so that several saves of one frame make one save of the last
    // of them, which then goes to the save writer: the disk's work is done off the frame, and
    // the frame does not wait for it. Outside a frame the file is written before this returns.
    static void SaveProgess();
    // Reads the save file into GameSaveData::Instance, or creates the file when it is missing.
    // The saves asked for before are written first (as by the next three too).
    static void LoadProgress();
    // Goes back to the save before the last change (GameDataFile.bin.prev), after writing a
    // save that waits; a second call goes forward again. False when there is none.
    static bool RestorePreviousProgress();
    // Deletes the save file, after writing a save that waits; the record in memory stays.
    static void DeleteGameProgress();
    // Hands the save that waits for the frame's end, if there is one, to the save writer.
    static void WriteWaitingSave();
    // Returns once every save asked for is on the disk: before the file is read, moved or
    // cleared, when the game ends, and in tests that read the file.
    static void FlushSaves();
    // Forgets a save that waits, unwritten (for the reset point).
    static void ForgetWaitingSave();
    // The save file's path: filePath joined with "GameDataFile.bin".
    static std::string GetFilePath();

private:
    static std::string CurrentChildFolder(const std::string& dataFolder);
    // The record and path of the last save of the frame under way, taken when it was asked for.
    static bool saveWaits_;
    static GameSaveData waitingRecord_;
    static std::string waitingPath_;
};
