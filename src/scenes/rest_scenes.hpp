#pragma once

#include "platform/engine.hpp"

// "ProfilePicker" (who is playing?), "TimeForABreak" (the daily play time is up) and
// "AlreadyOpen" (another window of the game holds the data folder).
void RegisterRestScenes(platform::Engine& engine);
