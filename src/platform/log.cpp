/*
 * Prints log lines to standard error and copies them to the newest live capture, through two
 * file-wide variables.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {
LogCapture* g_capture = nullptr;
bool g_stderr = true;
}  // namespace

void Log(std::string_view line) {
    // The explicit length is needed because a string_view need not end in a zero.
    if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (g_capture) g_capture->lines_.emplace_back(line);
}

void SetLogToStderr(bool on) {
    g_stderr = on;
}

LogCapture::LogCapture() : previous_(g_capture) {
    g_capture = this;
}
// Captures must end newest first, or g_capture returns to the wrong one.
LogCapture::~LogCapture() {
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

int LogCapture::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace platform
