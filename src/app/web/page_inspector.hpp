#pragma once

#include <string>

#include "app/backends/letterbox.hpp"

namespace platform {
class Engine;
}

namespace web {

// What the screen shows, for the page's own checks and for tests that play the page with a
// real browser's touches: every object active in the scene with the canvas pixel where a
// finger presses it, its label, and whether it takes presses, has a box on or pulses. Reads
// the scene only.
std::string InspectScene(const platform::Engine& engine, backends::PixelRect view);

}  // namespace web
