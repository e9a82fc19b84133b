#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "platform/log.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

FileReadResult ReadFailure(std::string error) {
    return {FileReadResult::Status::Failed, {}, std::move(error)};
}

FileReadResult TooLarge(const std::string& path, std::size_t maxBytes) {
    return {FileReadResult::Status::TooLarge,
            {},
            path + " is larger than " + std::to_string(maxBytes) + " bytes"};
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failing close (a late write error) can be seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Saves are written on a thread of their own, the settings on the frame's: the counts and the
// notes below are shared by both.
std::atomic<std::uint64_t> changeCount = 0;
std::atomic<std::uint64_t> syncCount = 0;
std::mutex leftoversMutex;
// Never destroyed, as the set of leftovers below: the save writer may still write while the
// program's statics go at its end.
std::function<void()>& SyncStall() {
    static auto* stall = new std::function<void()>;
    return *stall;
}

thread_local std::uint64_t syncsOfThisThread = 0;

int Sync(int fd) {
    ++syncCount;
    ++syncsOfThisThread;
    if (const auto& stall = SyncStall()) stall();
    return ::fsync(fd);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a new name in the folder durable (a rename, a new file or folder). Best effort: some
// file systems refuse to sync a folder.
void SyncFolderOf(const std::string& path) {
    std::string folder = ParentFolder(path);
    if (folder.empty()) folder = ".";
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return;
    Sync(dir.get());
}

// Temporary files are the destination's name, this mark and six random characters.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandomChars = 6;
// An old file kept beside a new one is at most this big; a bigger one is not kept.
constexpr std::size_t kMaxPreviousBytes = 16 * 1024 * 1024;
constexpr int kMaxLinks = 40;

std::string FolderOrHere(const std::string& path) {
    const std::string folder = ParentFolder(path);
    return folder.empty() ? "." : folder;
}

std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
    const std::string start = fileName + std::string(kTemporaryMark);
    return name.size() == start.size() + kTemporaryRandomChars && name.rfind(start, 0) == 0;
}

// A run killed between writing its temporary file and renaming it leaves the temporary behind.
// Nothing but this game writes its files, so a temporary found before this process's first
// write to the destination is such a leftover.
std::set<std::string>& CleanedOfLeftovers() {
    static auto* cleaned = new std::set<std::string>;
    return *cleaned;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    {
        std::lock_guard lock(leftoversMutex);
        if (!CleanedOfLeftovers().insert(path).second) return;
    }
    const std::string fileName = FileName(path);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FolderOrHere(path), ec)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError) &&
            IsTemporaryOf(entry.path().filename().string(), fileName))
            ::unlink(entry.path().c_str());
    }
}

// Writes bytes to a new temporary file beside path and flushes it; its name goes to temporary.
bool WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes,
                    std::string& temporary, std::string* error) {
    std::string pattern = path + std::string(kTemporaryMark) + "XXXXXX";
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!file.valid()) {
        SetError(error, SystemError("cannot create a temporary file beside", path));
        return false;
    }
    temporary = pattern;
    if (::fchmod(file.get(), 0644) != 0 || !WriteAll(file.get(), bytes) || Sync(file.get()) != 0 ||
        !file.Close()) {
        SetError(error, SystemError("cannot write", temporary));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// A flushed temporary of bytes renamed over path. The caller flushes the folder, so that one
// flush can cover several new names.
bool ReplaceUnsynced(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string* error) {
    RemoveLeftoverTemporaries(path);
    std::string temporary;
    if (!WriteTemporary(path, bytes, temporary, error)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, SystemError("cannot replace", path));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The file's present content when it is to be kept one step back: readable, not too big and
// not what is about to be written.
std::optional<std::vector<std::uint8_t>> ContentToKeep(const std::string& path,
                                                       std::span<const std::uint8_t> bytes) {
    FileReadResult old = ReadWholeFile(path, kMaxPreviousBytes);
    if (old.status != FileReadResult::Status::Ok) return std::nullopt;  // nothing to keep
    if (std::equal(old.bytes.begin(), old.bytes.end(), bytes.begin(), bytes.end()))
        return std::nullopt;
    return std::move(old.bytes);
}

// Swaps the two names in one step. Not every system or file system can; those that cannot
// say so once, and the copy below is used from then on.
#if defined(RENAME_EXCHANGE) && !defined(__EMSCRIPTEN__)
constexpr bool kCanSwapNames = true;
#else
constexpr bool kCanSwapNames = false;
#endif
std::atomic<bool> exchangeWorks = kCanSwapNames;

enum class Swap { Done, Failed, Unsupported };

Swap ExchangeNames(const std::string& a, const std::string& b) {
#if defined(RENAME_EXCHANGE) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return Swap::Done;
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? Swap::Unsupported
                                                                  : Swap::Failed;
#else
    (void)a;
    (void)b;
    return Swap::Unsupported;
#endif
}

// The new content takes the file's name and the old file, untouched, becomes the step back:
// a flushed temporary is swapped with the file in one step (at every moment the file is whole,
// old or new, and only one temporary exists), then the temporary, now the old file, is renamed
// over the step back. No byte is copied, and one folder flush covers both names.
Swap ReplaceKeepingOld(const std::string& path, std::span<const std::uint8_t> bytes,
                       const std::string& previous, std::string* error) {
    std::string temporary;
    if (!WriteTemporary(path, bytes, temporary, error)) return Swap::Failed;
    const Swap swap = ExchangeNames(temporary, path);
    if (swap != Swap::Done) {
        if (swap == Swap::Failed) SetError(error, SystemError("cannot replace", path));
        ::unlink(temporary.c_str());
        return swap;
    }
    if (std::rename(temporary.c_str(), previous.c_str()) == 0) {
        ++changeCount;
    } else {
        // The save is made; only the step back stays one older.
        Log("previous version not kept: " + SystemError("cannot rename", previous));
        ::unlink(temporary.c_str());
    }
    SyncFolderOf(path);
    return Swap::Done;
}

// Where names cannot be swapped: the old content is copied to the step back first and on its
// own, so that at no moment are there two temporary files, then the file is replaced. A
// failure of the copy costs only the step back, never the save.
bool ReplaceCopyingOld(const std::string& path, std::span<const std::uint8_t> bytes,
                       const std::string& previous, const std::vector<std::uint8_t>& old,
                       std::string* error) {
    std::string previousError;
    if (ReplaceUnsynced(previous, old, &previousError))
        ++changeCount;
    else
        Log("previous version not kept: " + previousError);
    const bool replaced = ReplaceUnsynced(path, bytes, error);
    SyncFolderOf(path);
    return replaced;
}

std::optional<long> AsideNumber(const std::string& name, const std::string& asideName) {
    constexpr std::size_t kMaxDigits = 9;
    if (name.rfind(asideName, 0) != 0) return std::nullopt;
    const std::string rest = name.substr(asideName.size());
    if (rest.empty()) return 0;
    if (rest.size() > kMaxDigits ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stol(rest);
}

// The files moved aside for path, as (number, full path), newest first.
std::vector<std::pair<long, std::string>> FilesAside(const std::string& path,
                                                     const std::string& suffix) {
    std::vector<std::pair<long, std::string>> found;
    const std::string asideName = FileName(path) + suffix;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FolderOrHere(path), ec))
        if (auto number = AsideNumber(entry.path().filename().string(), asideName))
            found.emplace_back(*number, entry.path().string());
    std::sort(found.rbegin(), found.rend());
    return found;
}

// Each refused folder with the reason.
std::map<std::string, std::string>& RefusedFolders() {
    static std::map<std::string, std::string> folders;
    return folders;
}

// True, with the error set, when the path is in a folder another game holds.
bool Refused(const std::string& path, std::string* error) {
    for (const auto& [folder, why] : RefusedFolders())
        if (path == folder || path.starts_with(JoinPath(folder, ""))) {
            SetError(error, "cannot change " + path + ": " + why);
            return true;
        }
    return false;
}

}  // namespace

void RefuseWritesIn(const std::string& folder, const std::string& why) {
    RefusedFolders()[folder] = why;
}

void AllowWritesIn(const std::string& folder) {
    RefusedFolders().erase(folder);
}

void KeepStepBackByCopy(bool on) {
    exchangeWorks = kCanSwapNames && !on;
}

void ForgetLeftoverChecks() {
    std::lock_guard lock(leftoversMutex);
    CleanedOfLeftovers().clear();
}

void SetSyncStallForTests(std::function<void()> stall) {
    SyncStall() = std::move(stall);
}

std::uint64_t FileChangeCount() {
    return changeCount;
}

std::uint64_t FileSyncCount() {
    return syncCount;
}

std::uint64_t FileSyncCountOfThisThread() {
    return syncsOfThisThread;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

std::string ParentFolder(const std::string& path) {
    return fs::path(path).parent_path().string();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a pipe put in the file's place cannot stall the game.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0)
        return ReadFailure(SystemError("cannot open", path));
    if (!S_ISREG(info.st_mode)) return ReadFailure(path + " is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge(path, maxBytes);

    FileReadResult result;
    std::uint8_t chunk[4096];
    while (true) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadFailure(SystemError("cannot read", path));
        if (n == 0) break;
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
        // Checked again while reading: the file may have grown since it was opened.
        if (result.bytes.size() > maxBytes) return TooLarge(path, maxBytes);
    }
    result.status = FileReadResult::Status::Ok;
    return result;
}

std::string FollowLinks(const std::string& path, std::string* error) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code ec;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            SetError(error, "cannot read the link " + current + ": " + ec.message());
            return {};
        }
        current =
            next.is_absolute() ? next.string() : (fs::path(current).parent_path() / next).string();
    }
    SetError(error, "too many symbolic links at " + path);
    return {};
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error, const AtomicWriteOptions& options) {
    if (Refused(path, error)) return false;
    const std::string target = FollowLinks(path, error);
    if (target.empty() || Refused(target, error)) return false;
    const std::string previous =
        options.keepPreviousAs.empty() ? "" : target + options.keepPreviousAs;
    // Both destinations' leftovers go before the first new temporary is made, so that a kill
    // during this write never leaves a second one beside a leftover.
    RemoveLeftoverTemporaries(target);
    if (!previous.empty()) RemoveLeftoverTemporaries(previous);
    const auto old = previous.empty() ? std::nullopt : ContentToKeep(target, bytes);
    bool replaced = false;
    if (old && exchangeWorks) {
        const Swap swap = ReplaceKeepingOld(target, bytes, previous, error);
        if (swap == Swap::Failed) return false;
        exchangeWorks = swap == Swap::Done;
        replaced = exchangeWorks;
    }
    if (!replaced) {
        replaced = old ? ReplaceCopyingOld(target, bytes, previous, *old, error)
                       : ReplaceUnsynced(target, bytes, error);
        if (!old && replaced) SyncFolderOf(target);
    }
    if (!replaced) return false;
    ++changeCount;
    return true;
}

bool DeleteFile(const std::string& path, std::string* error) {
    if (Refused(path, error)) return false;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) SetError(error, "cannot delete " + path + ": " + ec.message());
    if (!ec) ++changeCount;
    return !ec;
}

bool CreateFolders(const std::string& path, std::string* error) {
    if (path.empty()) return true;
    if (!IsFolder(path) && Refused(path, error)) return false;
    std::error_code ec;
    std::vector<fs::path> missing;  // innermost first
    for (fs::path p(path); !p.empty() && !fs::exists(fs::symlink_status(p, ec));
         p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
        if (::mkdir(p->c_str(), 0755) != 0 && errno != EEXIST) {
            SetError(error, SystemError("cannot create folder", p->string()));
            return false;
        }
        SyncFolderOf(p->string());
    }
    if (fs::is_directory(path, ec)) return true;
    SetError(error, "cannot create folder " + path + ": something else has its name");
    return false;
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
    if (Refused(from, error) || Refused(to, error)) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        SetError(error, SystemError("cannot rename " + from + " to", to));
        return false;
    }
    SyncFolderOf(to);
    ++changeCount;
    return true;
}

std::string MoveFileAside(const std::string& path, const std::string& suffix, std::string* error) {
    if (Refused(path, error)) return {};
    const auto aside = FilesAside(path, suffix);
    const std::string candidate =
        path + suffix + (aside.empty() ? "" : std::to_string(aside.front().first + 1));
    if (std::rename(path.c_str(), candidate.c_str()) != 0) {
        SetError(error, SystemError("cannot move aside", path));
        return {};
    }
    SyncFolderOf(candidate);
    ++changeCount;
    return candidate;
}

std::vector<std::string> RemoveOldFilesAside(const std::string& path, const std::string& suffix,
                                             std::size_t keep) {
    std::vector<std::string> removed;
    if (Refused(path, nullptr)) return removed;
    const auto aside = FilesAside(path, suffix);
    for (std::size_t i = keep; i < aside.size(); ++i) {
        std::error_code ec;
        if (!fs::remove(aside[i].second, ec) || ec) continue;
        removed.push_back(aside[i].second);
        ++changeCount;
    }
    return removed;
}

}  // namespace platform
