#pragma once

#include "platform/vec.hpp"

namespace platform {
class Engine;
}

// A small scene that shows what the engine layer draws and does: "Sample". A tap on its
// button changes the greeting, whose text then reads "You tapped 1 time", "You tapped 2 times".
void RegisterSampleScene(platform::Engine& engine);

// Where the sample's button sits, in scene units (recorded input taps it there).
inline constexpr platform::Vec2 kSampleButtonPosition{5.6f, -2.6f};
