#pragma once

#include "platform/engine.hpp"

// "ProfilePicker" (who is playing?) and "TimeForABreak" (the daily play time is up).
void RegisterRestScenes(platform::Engine& engine);
