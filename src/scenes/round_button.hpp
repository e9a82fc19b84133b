#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/vec.hpp"

// A round button with an icon on it that sends message to target's scripts when the finger
// that pressed it lifts over it.
platform::GameObject& RoundButton(platform::Scene& scene, platform::GameObject* parent,
                                  std::string name, platform::GameObject& target,
                                  std::string message, std::string face, std::string icon,
                                  platform::Vec2 at, float size, int order);
