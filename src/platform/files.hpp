#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
// True when a folder (or a link to one) is at the path.
bool IsFolder(const std::string& path);

struct FileReadResult {
    enum class Status { Ok, TooLarge, Failed };
    Status status = Status::Failed;
    std::vector<std::uint8_t> bytes;  // the whole file, when Ok
    std::string error;                // why not, otherwise
};

// Reads the whole file, refusing one of more than maxBytes without reading it all.
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes);

// How WriteFileAtomically treats the file it replaces.
struct AtomicWriteOptions {
    // When not empty, the file's old content is kept at path + this suffix (for example
    // ".prev"), replaced just as atomically, and only when the new content differs from it.
    std::string keepPreviousAs;
};

// Replaces the file at path with bytes, so that it holds either the old or the new content,
// never a part: writes a temporary file of a unique name beside it, flushes it to the disk,
// renames it over and flushes the folder. A symbolic link at path is followed: the file it
// leads to is the one replaced, and the link stays. Temporary files an earlier, interrupted
// run left beside the file are removed at the process's first write of it. On failure the old
// file is untouched and error (if given) says why.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr, const AtomicWriteOptions& options = {});

// Where names cannot be swapped in one step (the browser's storage, some file systems), the
// old file is kept one step back by a copy; on for a test, it makes this system do the same.
void KeepStepBackByCopy(bool on);

// Forgets which files were already cleared of leftovers, so a new game clears them again at its
// first write.
void ForgetLeftoverChecks();

// The file a chain of symbolic links at path ends at (path itself when it is no link). The end
// need not exist; empty when the chain is too long or cannot be read (error says why).
std::string FollowLinks(const std::string& path, std::string* error = nullptr);

// Removes the file; true when it is gone afterwards (also when there was none).
bool DeleteFile(const std::string& path, std::string* error = nullptr);

// Creates the folder and its missing parents; true when it exists afterwards. The folder
// that takes each new one is flushed, so the new folder survives a power cut.
bool CreateFolders(const std::string& path, std::string* error = nullptr);

// Renames the file to a name no other file has, path + suffix the first time, then path +
// suffix + "1", "2", ... each a number above the highest already there, so the numbers tell
// the order the files were moved in. Returns that name; empty when the file could not be
// moved (error says why).
std::string MoveFileAside(const std::string& path, const std::string& suffix,
                          std::string* error = nullptr);

// Of the files MoveFileAside made for path and suffix, removes all but the newest keep ones,
// and returns the names it removed.
std::vector<std::string> RemoveOldFilesAside(const std::string& path, const std::string& suffix,
                                             std::size_t keep);

// Renames the file, replacing whatever file is at the new name in one step; false (error says
// why) when it could not.
bool RenameFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Refuses every change (write, delete, move, rename, new folder) to files in the folder and
// below it, with an error that gives the reason; AllowWritesIn lifts it.
void RefuseWritesIn(const std::string& folder, const std::string& why);
void AllowWritesIn(const std::string& folder);

// How often this process has changed a file through this layer (written, deleted or moved
// aside). A host whose storage needs telling of changes, as a browser page's does, watches it.
std::uint64_t FileChangeCount();

// How many times this process has asked the disk to make a file or folder durable (fsync).
// Each is a wait on the disk, so the benchmarks and tests count them per frame.
std::uint64_t FileSyncCount();
// The same, of the calling thread only: the waits that held it up.
std::uint64_t FileSyncCountOfThisThread();

// Runs stall before every flush to the disk, on the thread that flushes: a test makes the disk
// slow with it. Empty: none.
void SetSyncStallForTests(std::function<void()> stall);

}  // namespace platform
