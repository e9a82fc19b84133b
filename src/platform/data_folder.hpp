#pragma once

#include <string>

// Where the game keeps what lives across runs (the save file).
namespace platform {

// The persistent data folder: the one set by SetPersistentDataPath, otherwise the user's data
// folder, $XDG_DATA_HOME/TinyTill or ~/.local/share/TinyTill (the home from $HOME, else from the
// system's user record). The folder may not exist yet; a save creates it. A user with no home
// at all gets a folder where every write is refused (said once): the game plays in memory.
std::string PersistentDataPath();

// Chooses the folder, for example from the command line (--data-dir). Set it before the game
// first saves or loads: the game keeps the path it read first. An empty path goes back to the
// user's data folder.
void SetPersistentDataPath(std::string path);

// Replaces the look-up of the home folder in the user record (nullptr: the real one); a
// missing home is then said again.
void SetHomeLookupForTests(std::string (*lookup)());

}  // namespace platform
