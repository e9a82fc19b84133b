#pragma once

#include <string>

// One data folder has one game. The game that holds a folder keeps a lock on a file in it for
// as long as it runs; the system lets go of the lock when the game ends, however it ends, so a
// crash never leaves the folder taken. A second game on the same folder finds it taken and never
// writes its files (see RefuseWritesIn in files.hpp).
namespace platform {

enum class FolderHold {
    Held,     // this game holds the folder
    Taken,    // another game holds it: this one must not write there
    Unlocked  // no lock could be made (a read-only folder): nothing can be written there anyway
};

// Takes the folder for this game (creating it when missing), letting go of a folder held
// before. Asking again for the folder already held keeps it. When another game holds it,
// every write into it is refused from now on, even after the other game lets go (what this
// game has in memory may be older than the other game's saves), unless TryAgainToHold takes it
// before anything was played.
FolderHold HoldDataFolder(const std::string& folder);

// Tries once more to take a folder that was taken (the other game may have ended). Writes
// are allowed again only when it is held now.
FolderHold TryAgainToHold(const std::string& folder);

// The host found the folder taken by a lock of its own (a browser page's Web Lock): from now
// on it is, as if HoldDataFolder had found it so; TryAgainToHold cannot take it back.
void MarkDataFolderTaken(const std::string& folder);

// Lets go of the folder held, if any (tests; a program lets the system do it at its end).
void LetGoOfDataFolder();

// The name of the lock file in the folder.
inline constexpr const char* kLockFileName = ".tinytill.lock";

}  // namespace platform
