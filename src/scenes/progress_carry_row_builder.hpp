#pragma once

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The parents' corner's progress file: a button above the settings plate, level with the home
// button, that opens a panel with the row of its actions (export, import, undo the import), the
// line that says what happened, and the browser's storage warning.
void BuildProgressCarryRow(platform::Scene& scene, platform::GameObject& plates,
                           platform::GameObject& corner);
