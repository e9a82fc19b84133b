#pragma once

#include <string>

namespace platform {
class Engine;
}

// Registers every scene of the game with the engine and installs the game's hooks into the
// engine layer (the sprite button's record of the pressed button).
void SetUpGame(platform::Engine& engine);

// The game's first scene load: everything process-wide back to a new start (ResetGameState),
// the data folder taken for this game, then the scene, at once. The programs start the game with
// it. A counter scene started so plays its category at that level, as if chosen in the selection
// (SetUpDirectStart). When another window of the game holds the data folder, the screen that
// says so comes first (kAlreadyOpenScene), and nothing is written there.
inline constexpr const char* kAlreadyOpenScene = "AlreadyOpen";
void StartFreshGame(platform::Engine& engine, const std::string& scene, int level = 1);
