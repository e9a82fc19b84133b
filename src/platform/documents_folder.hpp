#pragma once

#include <string>
#include <vector>

// The user's documents folder, where a grown-up finds the files the game hands over (a copy of
// the children's progress to take to another device).
namespace platform {

// The folder set by SetDocumentsFolder, else the desktop's documents folder as
// `xdg-user-dir DOCUMENTS` names it, else ~/Documents. It may not exist yet.
std::string DocumentsFolder();
// Chooses the folder (tests, a --data-dir run); empty goes back to the user's.
void SetDocumentsFolder(std::string path);

// The names of the plain files directly in folder, sorted; empty when it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);

}  // namespace platform
