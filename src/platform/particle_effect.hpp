#pragma once

#include <string>

#include "platform/component.hpp"

namespace platform {

// A burst of small pictures flying out from the object, drawn for a short time after Play.
class ParticleEffect : public Cloneable<ParticleEffect> {
public:
    std::string picture = "counter/particle_star";
    int count = 12;
    float duration = 0.8f;
    float spread = 1.5f;  // scene units the particles travel
    int sortingOrder = 60;

    void Play() {
        age_ = 0;
        playing_ = true;
        ++plays_;
    }
    void Advance(float dt) {
        if (!playing_) return;
        age_ += dt;
        if (age_ >= duration) playing_ = false;
    }
    bool playing() const { return playing_; }
    float age() const { return age_; }
    int plays() const { return plays_; }

    const char* TypeName() const override { return "ParticleEffect"; }

private:
    bool playing_ = false;
    float age_ = 0;
    int plays_ = 0;
};

}  // namespace platform
