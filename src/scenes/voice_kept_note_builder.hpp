#pragma once

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The two lines under the parents' corner's language name that say when its voice is not on
// the device for playing offline.
void BuildVoiceKeptNote(platform::Scene& scene, platform::GameObject& plate);
