#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The hidden "clear all progress of ...?" dialog; its tick sends message to target.
platform::GameObject& BuildClearProgressDialog(platform::Scene& scene, platform::GameObject& target,
                                               std::string message);
