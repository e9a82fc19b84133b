#pragma once

#include <string>

// The slips of the level being played, kept until the level ends; then they go into the playing
// child's report (play_report.hpp). A level left before its end is not counted.
namespace parents {

// A level begins: its slips start afresh.
void StartLevelRecord();
// A slip of the level, by kind ("key8for3", "drop_notes", ...).
void NoteSlip(const std::string& what);
// The level was played to its end: one try with its slips goes into the child's report, written
// at the frame's end (at once outside a frame).
void FinishLevelRecord(int category, int level);
// Forgets the level's slips (a new game in the same process).
void ForgetLevelRecord();

// The kind of a wrong digit: "key8for3".
std::string WrongKeySlip(int pressed, int due);

}  // namespace parents
