#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The game's file layer: small whole-file operations on paths. None of them throws; a failure
// comes back as a result with a reason the caller can log.
namespace platform {

// folder and name with one directory separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder part of a path ("" for a bare file name).
std::string ParentFolder(const std::string& path);

// True when something (a file, or a folder) is at the path.
bool FileExists(const std::string& path);

struct FileReadResult {
    enum class Status { Ok, TooLarge, Failed };
    Status status = Status::Failed;
    std::vector<std::uint8_t> bytes;  // the whole file, when Ok
    std::string error;                // why not, otherwise
};

// Reads the whole file, refusing one of more than maxBytes without reading it all.
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at path with bytes, so that it holds either the old or the new content,
// never a part: writes a temporary file beside it, flushes it to the disk, renames it over.
// On failure the old file is untouched and error (if given) says why.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

// Removes the file; true when it is gone afterwards (also when there was none).
bool DeleteFile(const std::string& path, std::string* error = nullptr);

// Creates the folder and its missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path, std::string* error = nullptr);

// Renames the file to the first free name among path + suffix, path + suffix + "1", "2", ...
// and returns that name; empty when it could not be moved (error says why).
std::string MoveFileAside(const std::string& path, const std::string& suffix,
                          std::string* error = nullptr);

// How often this process has changed a file through this layer (written, deleted or moved
// aside). A host whose storage needs telling of changes, as a browser page's does, watches it.
std::uint64_t FileChangeCount();

}  // namespace platform
