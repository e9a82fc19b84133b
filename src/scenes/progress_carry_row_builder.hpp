#pragma once

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The parents' corner's row of the progress file (save, load, undo the load) on the settings
// plate, right of the ads switch, with its line of news above it.
void BuildProgressCarryRow(platform::Scene& scene, platform::GameObject& plate,
                           platform::GameObject& corner);
