#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

// The grown-up gate as a dialog over the whole scene (hidden until asked), and the wiring of a
// button that must pass it first.
platform::GameObject& BuildGrownUpGate(platform::Scene& scene);

// From now on a tap on the button opens the gate; the button's real message reaches the target
// only after a grown-up passed it. Works for canvas and sprite buttons alike.
void PutBehindGate(platform::GameObject& button, platform::GameObject& gate,
                   platform::GameObject& target, std::string message);
