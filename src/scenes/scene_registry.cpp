#include "scenes/scene_registry.hpp"

#include "core/button_press_record.hpp"
#include "platform/engine.hpp"
#include "scenes/sample_scene.hpp"

void SetUpGame(platform::Engine& engine) {
    InstallButtonPressRecord();
    RegisterSampleScene(engine);
}
