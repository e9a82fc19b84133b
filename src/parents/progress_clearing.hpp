#pragma once

// Clearing a child's progress, and taking the clear back. The cleared file is kept beside the
// save as "GameDataFile.bin.bak", so a mistaken clear can be undone from the parents' corner. A
// clear never replaces a backup that holds more than the file it clears: clearing twice, the
// backup still holds the progress of the first clear.
namespace parents {

// Starts the child at index afresh (100 coins, the first category and level): the old file
// becomes the .bak (or, when the .bak holds more, is moved aside beside it), a new file is written.
// False, logged, when the old file could not be kept; then nothing is cleared.
bool ClearProgress(int index);

// Whether a cleared file of the child waits to be taken back.
bool CanUndoClear(int index);

// Puts the cleared file back in place of the new one; the child plays on from it.
bool UndoClear(int index);

}  // namespace parents
