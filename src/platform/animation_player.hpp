#pragma once

#include "platform/component.hpp"

namespace platform {

// A looping motion of the object's picture while the component is enabled: a key that pulses,
// a wheel that spins, a hint hand that bobs. It changes only how the object is drawn, never its
// transform, so the game's positions stay exact.
class AnimationPlayer : public Cloneable<AnimationPlayer> {
public:
    enum class Motion { Pulse, Spin, Bob };

    AnimationPlayer() = default;
    explicit AnimationPlayer(Motion motion_, bool playing = true) : motion(motion_) {
        SetEnabled(playing);
    }

    Motion motion = Motion::Pulse;
    float speed = 1;  // cycles per second
    // The pulse of a thing to drag, which is no button: after two slips the hint hand points
    // at it as it does at a pulsing button.
    bool forADrag = false;

    void Advance(float dt) {
        if (enabled()) clock_ += dt * speed;
    }
    float clock() const { return clock_; }

    const char* TypeName() const override { return "AnimationPlayer"; }

private:
    float clock_ = 0;
};

}  // namespace platform
