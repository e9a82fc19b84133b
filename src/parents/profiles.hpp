#pragma once

#include <optional>
#include <string>

#include "core/game_save_data.hpp"
#include "core/settings.hpp"

// The children who play on this device, each with a save file "GameDataFile.bin" of their own,
// in today's byte layout. The first child's file is the one a game without profiles already has,
// in the data folder itself, so an existing save becomes the first profile without being
// touched; the others get a folder below it ("child2", ...).
namespace parents {

// The profile the game plays now.
const Profile& CurrentProfile();
int CurrentProfileIndex();
// A name to show: the one given, else the picture's ("Fox").
std::string ProfileName(const Profile& profile);
// The picture (art path) that stands for the profile.
std::string ProfileArt(const Profile& profile);

// The folder and the save file of a profile.
std::string ProfileFolder(const Profile& profile);
std::string ProfileSaveFile(const Profile& profile);

// Plays as the child at index from now on: the save path follows, the progress is read from the
// child's file (a new child's file is created), the selection's scripts read it afresh, and the
// choice is kept in the settings file. Out of range: nothing happens.
void UseProfile(int index);

// The category of the level the current child played last, 1 to 3, as the settings file keeps
// it (0 before the first level), and keeping a newly played one there.
int LastPlayedCategory();
void RememberPlayedCategory(int category);

// Adds a child with the next free picture and folder; the new index, or nothing when four play.
std::optional<int> AddProfile();

// Takes the child at index off the device's list; the last child cannot be removed. Nothing is
// deleted: a child's own folder is renamed "childN.removed" (then ".removed1", ...), the first
// child's files in the data folder get that ending one by one. The game plays on as the child it
// played as, or as the first one left when that child was removed. False when nothing changed.
bool RemoveProfile(int index);

// Gives the child at index a new name, cut to kMaxProfileNameBytes at a whole letter; "" goes
// back to the picture's name.
void RenameProfile(int index, const std::string& name);

// The child at index takes the next profile picture no other child has; false when all are taken.
bool NextFreePicture(int index);
// Whether another picture than the child's own is free.
bool AnotherPictureIsFree();

// Whether the first screen of this run must let the child choose: more than one child, and no
// choice made yet in this process.
bool ChildMustChoose();
// Forgets the choice of this process (tests; a new start).
void ResetProfileChoice();

// A profile's progress as its file holds it; a fresh record when there is none or it cannot be
// read. For the current child the record in memory is the one that counts.
GameSaveData ProgressOf(int index);

}  // namespace parents
