/*
 * Registers two scenes that share one builder and differ in name and settings; each build places
 * the camera, then the counter.
 */
#include "scenes/cashier_counter_scene.hpp"

#include "platform/engine.hpp"
#include "scenes/counter_layout.hpp"
#include "scenes/counter_settings.hpp"
#include "scenes/scene_pieces.hpp"

namespace {
// Keeps the settings function rather than its result, so the settings are made anew at each build.
// The pointer is captured by value because the builder outlives this call.
platform::Engine::SceneBuilder CounterScene(CounterSettings (*settings)()) {
    return [settings](platform::Scene& scene) { BuildCounterScene(scene, settings()); };
}
}  // namespace

CashierCounter& BuildCounterScene(platform::Scene& scene, const CounterSettings& settings) {
    // One screen: the camera shows x -8.89 .. 8.89 and y -5 .. 5, all of the counter.
    pieces::MainCamera(scene);
    return BuildCounter(scene, settings);
}

void RegisterCashierCounterScene(platform::Engine& engine) {
    engine.RegisterScene("CashierCounter", CounterScene(&CashierCounterSettings));
}

void RegisterCategory3Scene(platform::Engine& engine) {
    engine.RegisterScene("Category3", CounterScene(&Category3Settings));
}
