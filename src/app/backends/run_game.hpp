#pragma once

#include "app/options.hpp"

namespace app {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // a window, screenshot or dump could not be made
inline constexpr int kExitBadUsage = 2;  // an unknown scene, an unreadable input file

// Runs the game as the options say, until the window closes, the game quits, or the frames or
// seconds asked for have passed; then writes the screenshot and the dump. A headless run uses
// a fixed frame step and no wall clock, so the same seed and input give the same run.
int RunGame(const Options& options);

}  // namespace app
