#pragma once

#include <string>

namespace backends {

// The folder of the game's pictures and sounds: the one chosen on the command line; else, for an
// installed game, the folder the install put them in, found from the program's own folder
// (TINYTILL_INSTALLED_ASSETS: /usr/games/tinytill of the Debian package reads
// /usr/share/games/tinytill, ~/.local/bin/tinytill reads ~/.local/share/tinytill); else the folder
// the build was made from.
std::string FindAssetFolder(const std::string& chosen);

}  // namespace backends
