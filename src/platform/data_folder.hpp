#pragma once

#include <string>

// Where the game keeps what lives across runs (the save file).
namespace platform {

// The persistent data folder: the one set by SetPersistentDataPath, otherwise the user's data
// folder, $XDG_DATA_HOME/TinyTill or ~/.local/share/TinyTill. The folder may not exist yet; a
// save creates it.
std::string PersistentDataPath();

// Chooses the folder, for example from the command line (--data-dir). Set it before the game
// first saves or loads: the game keeps the path it read first. An empty path goes back to the
// user's data folder.
void SetPersistentDataPath(std::string path);

}  // namespace platform
