#pragma once

#include "platform/vec.hpp"

namespace platform {
class Engine;
}

namespace backends {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The largest rectangle of the game's aspect (16:9) centred in a target of width x height
// pixels; the bars beside or above it stay empty.
PixelRect Letterbox(int width, int height);

// The scene point under a pixel of the target whose game view is view, through the engine's
// main camera (or the default view when there is none). Pixels in the bars give points
// outside the view.
platform::Vec2 PixelToWorld(const platform::Engine& engine, float x, float y, PixelRect view);

}  // namespace backends
