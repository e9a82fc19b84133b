#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform
class CashierCounter;
struct CounterSettings;

// The two counter scenes, where the player works the till alone: "CashierCounter" (category 1,
// a few goods per customer) and "Category3" (category 3, long shopping lists).
void RegisterCashierCounterScene(platform::Engine& engine);
void RegisterCategory3Scene(platform::Engine& engine);

// What either counter scene holds: its camera and the whole counter with those settings.
CashierCounter& BuildCounterScene(platform::Scene& scene, const CounterSettings& settings);
