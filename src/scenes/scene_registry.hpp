#pragma once

namespace platform {
class Engine;
}

// Registers every scene of the game with the engine and installs the game's hooks into the
// engine layer (the sprite button's record of the pressed button).
void SetUpGame(platform::Engine& engine);
