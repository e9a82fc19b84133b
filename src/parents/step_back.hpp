#pragma once

// Going back one step in a child's game: the save before the last one ("GameDataFile.bin.prev")
// takes the file's place, and the file becomes the step back, so a second step goes forward
// again. For the parents' corner, when a level went wrong or a file had to be put right.
namespace parents {

// Whether the child at index has a step back that reads and differs from the game as it is.
bool CanStepBack(int index);

// Takes the step; the playing child plays on from it. False, logged, when there is none or it
// could not be written.
bool StepBack(int index);

}  // namespace parents
