#pragma once

#include <string>

#include "app/backends/letterbox.hpp"

namespace platform {
class Engine;
}

namespace web {

// Lists the running scene's active objects as JSON: each one's scene-dump entry (name, path,
// tag, label text, whether its button takes presses and its collider is on, the collider's size
// in world units) with the canvas pixel a finger would press ("x", "y"), the collider's size in
// canvas pixels ("colliderPixels") and whether it is animating ("pulse"). The browser tests
// read it to know where to touch.
std::string ListShownObjects(const platform::Engine& engine, backends::PixelRect view);

}  // namespace web
