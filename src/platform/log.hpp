#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes one diagnostic line to the platform log (standard error, and any capture installed).
void Log(std::string_view line);

// While alive, collects every logged line; used by tests to read what the game wrote.
// Captures nest: the newest one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view line) const;
    int Count(std::string_view line) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

// Standard error output can be switched off (a bot run of thousands of levels would flood it).
void SetLogToStderr(bool on);

}  // namespace platform
