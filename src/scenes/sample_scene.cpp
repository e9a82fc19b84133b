#include "scenes/sample_scene.hpp"

#include "platform/engine.hpp"

void RegisterSampleScene(platform::Engine& engine) {
    engine.RegisterScene("Sample", [](platform::Scene& s) { s.Create("Main Camera"); });
}
