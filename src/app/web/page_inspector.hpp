#pragma once

#include <string>

#include "app/backends/letterbox.hpp"

namespace platform {
class Engine;
}

namespace web {

// Lists the running scene's active objects as JSON: name, path, tag, the canvas pixel a
// finger would press, the label's text, and whether the object is a live button, has a
// collider on or is animating. The browser tests read it to know where to touch.
std::string InspectScene(const platform::Engine& engine, backends::PixelRect view);

}  // namespace web
