#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/game_save_data.hpp"

// Writes the progress record to a save file and reads it back. Nothing here throws or stops the
// game: a file that cannot be written or read is logged and the record in memory stays as it is.
//
// Two rules keep a child's progress: a file the game could not read is never written over or
// deleted (it is moved aside first, and when even that fails the game stops saving over it),
// and while saves fail the record in memory is the truth, so a load does not bring back the
// older file.
class GameLoadData {
public:
    // A save file is a few hundred bytes; a bigger one than this is not read at all.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Files moved aside are named filePath + ".bad", ".bad1", ...; the newest few are kept.
    static constexpr const char* kAsideSuffix = ".bad";
    static constexpr std::size_t kFilesAsideKept = 3;
    // Each save keeps the file it replaces as filePath + ".prev", one step back.
    static constexpr const char* kPreviousSuffix = ".prev";

    // Replaces the file at filePath with objectType, creating its folder if missing. The file
    // holds the old or the new record, never a part of one; its old content becomes the
    // ".prev" file. A symbolic link at filePath is saved through. When the write fails, the
    // record in memory is marked newer than the file.
    void SerializeData(const std::string& filePath, const GameSaveData& objectType);

    // Makes the file's record the new GameSaveData::Instance, with its values brought into
    // their playable range. When there is no file, writes the current record to it instead
    // ("File Create") and then clears the stars in memory. When the record in memory is newer
    // (a save failed), it is saved again instead and stays. A file that cannot be read or is
    // not a progress record is moved aside (to filePath + ".bad", ".bad1", ...) and logged;
    // then the ".prev" file's record, when it reads, becomes the record and the file (said
    // once), else the game starts afresh without destroying either file.
    void DeserializeData(const std::string& filePath);

    // Deletes the file if there is one ("File Deleted"). The record in memory is not touched.
    void DeleteData(const std::string& filePath);

    // Goes back one step: the ".prev" file's record becomes the file's and the current record
    // (in memory too), and the file's record becomes the new ".prev", so a second call goes
    // forward again. False, logged, when there is no readable ".prev" or it cannot be written.
    // With intoMemory false (another child's file) the record in memory is left alone.
    bool RestorePrevious(const std::string& filePath, bool intoMemory = true);

    // The ".prev" file's record, when there is one that reads.
    static std::optional<GameSaveData> ReadPrevious(const std::string& filePath);

    // Sets the stars of levels 1 to 10 of all three categories of the current record to 0.
    void InitValue();

    // True while the record in memory holds progress the file does not (a save failed).
    bool memoryIsNewer() const { return memoryIsNewer_; }

private:
    bool Write(const std::string& filePath, const GameSaveData& record);
    // True when nothing unreadable is left at filePath (moved aside, or gone).
    void LoadPreviousInstead(const std::string& filePath);
    bool MoveUnreadableFileAside(const std::string& filePath, const std::string& problem);

    bool memoryIsNewer_ = false;
    // A file that could not be read nor moved aside; the game does not save over it.
    std::string untouchable_;
    // The file whose ".prev" was loaded in its place, until it reads again.
    std::string wentBackFor_;
    // A streak of failed saves is logged once, at its first failure.
    bool loggedFailure_ = false;
};
