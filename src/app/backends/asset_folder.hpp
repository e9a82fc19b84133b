#pragma once

#include <string>

namespace backends {

// The folder of the game's pictures and sounds: the one chosen on the command line; else, for an
// installed game, share/tinytill beside the program's bin folder (/usr/bin/tinytill reads
// /usr/share/tinytill); else the folder the build was made from.
std::string FindAssetFolder(const std::string& chosen);

}  // namespace backends
