#pragma once

#include "scenes/counter_settings.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform
class CashierCounter;

// Builds the whole till into a scene: the shop behind it, the belt, the keypad and displays,
// the till machine with its money box, the bag, the customer's purse, the hint hands, the shop
// buttons, the dialogs, the object templates the scripts copy, and the scripts with every field
// filled. With a parent, every object of the counter is placed under it (a shopping scene can
// switch its whole counter group on and off); the places are scene coordinates either way, so
// the parent should stand at the origin. The camera belongs to the scene, not to the counter.
CashierCounter& BuildCounter(platform::Scene& scene, const CounterSettings& settings,
                             platform::GameObject* parent = nullptr);
