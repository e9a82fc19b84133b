#pragma once

#include <string>

namespace app {

// Checks, at start, that the folder holds every picture and sound the game was built with
// (their names are listed at build time). Returns one message naming the folder and what is
// missing, or an empty text when all is there; without its pictures the game would draw
// empty boxes and offer no Play button.
std::string MissingAssets(const std::string& folder);

}  // namespace app
