#pragma once

#include <string>
#include <vector>

#include "platform/component.hpp"

namespace platform {

// Plays a clip of pictures on its object's sprite, looping, while it is enabled and playing.
class SpriteAnimator : public Cloneable<SpriteAnimator> {
public:
    SpriteAnimator() = default;
    SpriteAnimator(std::vector<std::string> frames_, float framesPerSecond_)
        : frames(std::move(frames_)), framesPerSecond(framesPerSecond_) {}

    std::vector<std::string> frames;
    float framesPerSecond = 6;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool playing() const { return playing_ && enabled(); }

    // Advances the clip and returns the picture to show, or nullptr when it does not play.
    const std::string* Advance(float dt) {
        if (!playing() || frames.empty()) return nullptr;
        clock_ += dt;
        const auto index = static_cast<std::size_t>(clock_ * framesPerSecond) % frames.size();
        return &frames[index];
    }

    const char* TypeName() const override { return "SpriteAnimator"; }

private:
    bool playing_ = true;
    float clock_ = 0;
};

}  // namespace platform
