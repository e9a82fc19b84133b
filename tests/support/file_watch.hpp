#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace support {

// Counts how often a file in a folder is replaced (a new file renamed onto its name, as the
// game's atomic writes do), from the system's file events: the count is what happened on the
// disk, whatever wrote it. Take() returns the replacements since the last call.
class FileReplacements {
public:
    FileReplacements(const std::string& folder, std::string fileName)
        : fileName_(std::move(fileName)), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileReplacements() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    bool watching() const { return fd_ >= 0; }

    int Take() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        while (true) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && fileName_ == e->name) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return count;
    }

private:
    std::string fileName_;
    int fd_;
};

}  // namespace support
