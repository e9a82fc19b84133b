#pragma once

namespace platform {

// Game time. Timed sequences, delayed calls, delayed destroys, tweens and physics count scaled
// time: a time scale of 0 halts them.
struct GameTime {
    double scaledTime = 0;    // seconds of scaled time since the engine started
    double unscaledTime = 0;  // seconds of real game time since the engine started
    float timeScale = 1;
    float deltaTime = 0;          // scaled seconds of the current frame
    float unscaledDeltaTime = 0;  // unscaled seconds of the current frame
    long frame = 0;               // number of the current frame, from 1
};

}  // namespace platform
