#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pointer_input.hpp"

namespace app {

// Pointer events played back into a run, one per line:
//   SECONDS press|move|release X Y [TOUCH]
// SECONDS counts from the start of the run, X and Y are scene units, TOUCH (0 to 99, 0 when left
// out) tells fingers apart, so several can be down at once. Blank lines and lines starting
// with # are skipped.
struct PointerStep {
    double seconds = 0;
    platform::PointerInput::Kind kind = platform::PointerInput::Kind::Press;
    platform::Vec2 world;
    int touch = 0;
};

struct InputScript {
    std::vector<PointerStep> steps;  // in order of time; steps of the same time keep their order
    std::string error;               // names the line that is wrong; empty when all is well
    bool ok() const { return error.empty(); }
};

// Reads the text of an input file; the error starts with "line N:".
InputScript ParseInputScript(std::string_view text);
// Reads an input file; the error starts with "FILE:N:" or says why the file cannot be read.
InputScript ReadInputScript(const std::string& path);

// Hands the steps to the pointer as the run's time reaches them.
class InputPlayback {
public:
    InputPlayback() = default;
    explicit InputPlayback(std::vector<PointerStep> steps) : steps_(std::move(steps)) {}

    // Sends every step whose time is at most frameTime: the time the coming frame will reach.
    void SendDue(double frameTime, platform::PointerInput& pointer);
    bool finished() const { return next_ == steps_.size(); }

private:
    std::vector<PointerStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace app
