#pragma once

#include <algorithm>

namespace backends {

// Turns a clock's readings into frame steps: 1/60 s the first time, then the time since the
// previous reading, at most kLongestFrame, so that a window held still by a drag or a page
// that was in the background goes on from where it was instead of jumping ahead.
class FrameClock {
public:
    static constexpr float kLongestFrame = 1 / 20.f;

    float Next(double nowSeconds) {
        const bool first = !started_;
        const double last = lastSeconds_;
        started_ = true;
        lastSeconds_ = nowSeconds;
        if (first) return 1 / 60.f;
        return static_cast<float>(std::min(nowSeconds - last, static_cast<double>(kLongestFrame)));
    }

private:
    bool started_ = false;
    double lastSeconds_ = 0;
};

}  // namespace backends
