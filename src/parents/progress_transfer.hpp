#pragma once

#include <string>

#include "parents/progress_file.hpp"

// Taking every child's progress and the settings to another device: the progress file of this
// data folder, and loading one in its place. A load keeps what it replaces as a progress file
// of its own beside the saves ("progress-before-load.tinytill"), one load deep, so "Undo" in the
// parents' corner brings it back.
namespace parents {

inline constexpr const char* kBeforeLoadFileName = "progress-before-load.tinytill";

// The file's name for a day: "TinyTill-progress-YYYY-MM-DD.tinytill".
std::string ProgressFileName(const std::string& day);
// Whether name is one ProgressFileName makes; the day is put in *day when given.
bool IsProgressFileName(const std::string& name, std::string* day = nullptr);

// The progress file of this device now: the settings in use and every child's save file as
// it is on the disk (a save waiting for the frame's end is written first).
std::string ExportProgress();

struct ImportResult {
    bool loaded = false;
    ProgressFileProblem problem = ProgressFileProblem::None;
    bool notKept = false;  // checked and fine, but the device could not keep it (or the backup)
};

// Loads a progress file: checked whole first (ReadProgressFile); only then is the progress of
// now kept as the backup, the saves and the settings written, children no longer in the
// settings lose their save, and the game goes on as the file's current child.
ImportResult ImportProgress(const std::string& text);

// Whether a backup from before a load is there, and bringing it back (it is gone afterwards).
bool CanUndoImport();
bool UndoImport();

}  // namespace parents
