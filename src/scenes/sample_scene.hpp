#pragma once

namespace platform {
class Engine;
}

// A small scene that shows what the engine layer draws: "Sample".
void RegisterSampleScene(platform::Engine& engine);
