#include "scenes/cashier_counter_scene.hpp"

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "scenes/counter_layout.hpp"
#include "scenes/counter_settings.hpp"

namespace {
// One screen: the camera shows x -8.89 .. 8.89 and y -5 .. 5, all of the counter.
void AddCamera(platform::Scene& scene) {
    platform::GameObject& camera = scene.Create("Main Camera");
    camera.SetLocalPosition({0, 0, -10});
    camera.Add<platform::Camera>().orthographicSize = 5;
}

platform::Engine::SceneBuilder CounterScene(CounterSettings (*settings)()) {
    return [settings](platform::Scene& scene) { BuildCounterScene(scene, settings()); };
}
}  // namespace

CashierCounter& BuildCounterScene(platform::Scene& scene, const CounterSettings& settings) {
    AddCamera(scene);
    return BuildCounter(scene, settings);
}

void RegisterCashierCounterScene(platform::Engine& engine) {
    engine.RegisterScene("CashierCounter", CounterScene(&CashierCounterSettings));
}

void RegisterCategory3Scene(platform::Engine& engine) {
    engine.RegisterScene("Category3", CounterScene(&Category3Settings));
}
