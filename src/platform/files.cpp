#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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

std::uint64_t changeCount = 0;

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

bool WriteAndSync(const std::string& path, std::span<const std::uint8_t> bytes,
                  std::string* error) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) {
        SetError(error, SystemError("cannot create", path));
        return false;
    }
    if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.Close()) {
        SetError(error, SystemError("cannot write", path));
        return false;
    }
    return true;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder.
void SyncFolderOf(const std::string& path) {
    std::string folder = ParentFolder(path);
    if (folder.empty()) folder = ".";
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::uint64_t FileChangeCount() {
    return changeCount;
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

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, SystemError("cannot replace", path));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    ++changeCount;
    return true;
}

bool DeleteFile(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) SetError(error, "cannot delete " + path + ": " + ec.message());
    if (!ec) ++changeCount;
    return !ec;
}

bool CreateFolders(const std::string& path, std::string* error) {
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec && fs::is_directory(path, ec)) return true;
    SetError(error, "cannot create folder " + path + (ec ? ": " + ec.message() : ""));
    return false;
}

std::string MoveFileAside(const std::string& path, const std::string& suffix, std::string* error) {
    constexpr int kMaxTries = 1000;
    for (int i = 0; i < kMaxTries; ++i) {
        const std::string candidate = path + suffix + (i == 0 ? "" : std::to_string(i));
        std::error_code ec;
        // symlink_status: a dangling link also takes up the name.
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        if (std::rename(path.c_str(), candidate.c_str()) != 0) {
            SetError(error, SystemError("cannot move aside", path));
            return {};
        }
        ++changeCount;
        return candidate;
    }
    SetError(error, "no free name to move " + path + " aside");
    return {};
}

}  // namespace platform
