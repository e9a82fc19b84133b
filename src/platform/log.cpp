/*
 * Under one mutex, writes lines to standard error, if switched on, and to the newest capture;
 * previous_ links the captures into a stack.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {
LogCapture* g_capture = nullptr;
bool g_stderr = true;
// The save writer logs from its own thread.
std::mutex g_mutex;
}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    // The view need not end in a null, so its length bounds the print.
    if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (g_capture) g_capture->lines_.emplace_back(line);
}

void SetLogToStderr(bool on) {
    g_stderr = on;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}
LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    // Captures must end newest first, or g_capture could be left pointing at a destroyed one.
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

int LogCapture::Count(std::string_view line) const {
    std::lock_guard lock(g_mutex);
    // Compares whole lines: "ab" does not count "abc".
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace platform
