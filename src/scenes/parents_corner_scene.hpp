#pragma once

#include "platform/engine.hpp"

// "ParentsCorner": a child's progress and the settings, for grown-ups.
void RegisterParentsCornerScene(platform::Engine& engine);
