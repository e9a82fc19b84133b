#pragma once

#include <cstddef>
#include <string>

#include "core/game_save_data.hpp"

// Writes the progress record to a save file and reads it back. Nothing here throws or stops the
// game: a file that cannot be written or read is logged and the record in memory stays as it is.
class GameLoadData {
public:
    // A save file is a few hundred bytes; a bigger one than this is not read at all.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Replaces the file at filePath with objectType, creating its folder if missing. The file
    // holds the old or the new record, never a part of one.
    void SerializeData(const std::string& filePath, const GameSaveData& objectType);

    // Makes the file's record the new GameSaveData::Instance. When there is no file, writes the
    // current record to it instead ("File Create") and then clears the stars in memory.
    // A file that is not a progress record is moved aside (to filePath + ".bad", ".bad1", ...)
    // and logged, so the next save starts a fresh file without destroying the old one.
    void DeserializeData(const std::string& filePath);

    // Deletes the file if there is one ("File Deleted"). The record in memory is not touched.
    void DeleteData(const std::string& filePath);

    // Sets the stars of levels 1 to 10 of all three categories of the current record to 0.
    void InitValue();
};
