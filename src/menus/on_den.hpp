#pragma once

#include <string>

#include "platform/script.hpp"

// Starts the background music once per process: the object "SoundBG" that plays the tune in
// every scene and is kept across scene loads.
class OnDen : public platform::Cloneable<OnDen, platform::Script> {
public:
    // Name of the tune under the resources' "Sounds/" folder.
    std::string SoundName;
    static inline bool IsSoundCreated = false;

    void Awake() override;

    const char* TypeName() const override { return "OnDen"; }

private:
    void CreateBackgroundMusic();
};
