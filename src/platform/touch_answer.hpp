#pragma once

#include <algorithm>
#include <cmath>

#include "platform/component.hpp"

namespace platform {

// A small shake of an object that was touched when it could not act yet: a key not offered, a
// locked level, goods not ready to drag. Like an animation player it changes only how the
// object (and what lies on it) is drawn, never its transform. The pointer layer adds it to the
// object on its first slip.
class TouchAnswer : public Cloneable<TouchAnswer> {
public:
    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeWidth = 0.12f;  // scene units either way at the start
    static constexpr float kShakesPerSecond = 14;

    void Shake() {
        left_ = kShakeSeconds;
        ++shakes_;
    }
    void Advance(float dt) { left_ = std::max(0.f, left_ - dt); }
    bool shaking() const { return left_ > 0; }
    int shakes() const { return shakes_; }
    // How far the picture sits to the side now: a quick wobble that dies away.
    float Offset() const {
        if (left_ <= 0) return 0;
        const float t = kShakeSeconds - left_;
        return kShakeWidth * (left_ / kShakeSeconds) *
               std::sin(2 * 3.14159265f * kShakesPerSecond * t);
    }

    const char* TypeName() const override { return "TouchAnswer"; }

private:
    float left_ = 0;
    int shakes_ = 0;
};

}  // namespace platform
