#include "platform/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace platform {
namespace {

struct Hold {
    int fd = -1;
    std::string folder;
    bool taken = false;
    bool takenByHost = false;  // a lock of the host's own, which only the host can take back
};

Hold& Current() {
    static Hold hold;
    return hold;
}

void Close(Hold& hold) {
    if (hold.fd >= 0) ::close(hold.fd);
    hold.fd = -1;
}

// The lock file is opened for writing when it can be made, else for reading (a lock file left
// in a folder that has become read-only still tells two games apart).
int OpenLockFile(const std::string& folder) {
    const std::string path = JoinPath(folder, kLockFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// The browser's file system keeps its files in memory and has no locks between pages; its
// page holds a Web Lock instead (MarkDataFolderTaken).
bool LockWithoutWaiting(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return true;
#else
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#endif
}

void MarkTaken(Hold& hold, const std::string& folder, bool tell) {
    hold.folder = folder;
    hold.taken = true;
    RefuseWritesIn(folder, "the folder is in use by another window of the game");
    if (tell)
        Log("Tiny Till is already open in another window on " + folder +
            ": this one will not write there");
}

FolderHold Take(const std::string& folder, bool tellWhenTaken) {
    Hold& hold = Current();
    Close(hold);
    if (hold.taken) AllowWritesIn(hold.folder);
    hold.folder = folder;
    hold.taken = false;
    CreateFolders(folder);
    const int fd = OpenLockFile(folder);
    if (fd < 0) return FolderHold::Unlocked;
    if (LockWithoutWaiting(fd)) {
        hold.fd = fd;
        AllowWritesIn(folder);
        return FolderHold::Held;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return FolderHold::Unlocked;  // a file system without locks
    MarkTaken(hold, folder, tellWhenTaken);
    return FolderHold::Taken;
}

}  // namespace

FolderHold HoldDataFolder(const std::string& folder) {
    Hold& hold = Current();
    if (hold.fd >= 0 && hold.folder == folder) return FolderHold::Held;
    if (hold.taken && hold.folder == folder) return FolderHold::Taken;
    return Take(folder, true);
}

FolderHold TryAgainToHold(const std::string& folder) {
    Hold& hold = Current();
    if (hold.fd >= 0 && hold.folder == folder) return FolderHold::Held;
    if (hold.takenByHost && hold.folder == folder) return FolderHold::Taken;
    const FolderHold result = Take(folder, false);
    if (result == FolderHold::Held) Log("The other window has closed: this one plays on " + folder);
    return result;
}

void MarkDataFolderTaken(const std::string& folder) {
    Hold& hold = Current();
    Close(hold);
    MarkTaken(hold, folder, true);
    hold.takenByHost = true;
}

void LetGoOfDataFolder() {
    Hold& hold = Current();
    Close(hold);
    if (hold.taken) AllowWritesIn(hold.folder);
    hold = {};
}

}  // namespace platform
