/*
 * Connects the panel's buttons to saving, loading and undoing a progress file, and shows the
 * outcome as one line of text. Messages maps button messages to the actions; a requested file
 * comes back through the carrier, which Update polls, so AskForFile and Load are separate steps.
 * Load and UndoLoad call AfterProgressReplaced once the progress has been swapped, so that
 * language, sound and ads follow the new settings. Results end in Say, which stores the text and
 * lets Refresh redraw the labels and the button from the current state.
 */
#include "parents/progress_carry_row.hpp"

#include "core/object_switches.hpp"
#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/language_choice.hpp"
#include "parents/game_settings.hpp"
#include "parents/parents_corner.hpp"
#include "parents/play_time.hpp"
#include "parents/progress_carrier.hpp"
#include "parents/progress_transfer.hpp"
#include "parents/sound_settings.hpp"
#include "platform/engine.hpp"

namespace {

std::string RefusalText(const parents::ImportResult& result) {
    // Tested before the problem: such a result carries ProgressFileProblem::None, which the switch
    // would otherwise report as a damaged file.
    if (result.notKept) return language::Text("corner_load_not_kept");
    switch (result.problem) {
        case parents::ProgressFileProblem::NotOurs:
            return language::Text("corner_load_not_ours");
        case parents::ProgressFileProblem::Newer:
            return language::Text("corner_load_newer");
        default:
            return language::Text("corner_load_damaged");
    }
}

}  // namespace

void ProgressCarryRow::Start() {
    Refresh();
}

void ProgressCarryRow::Update() {
    if (std::optional<parents::ArrivedFile> file = parents::TheProgressCarrier().TakeArrived()) {
        if (file->found)
            Load(file->name, file->text);
        else
            Say(language::Text("corner_load_none", {{"where", file->where}}));
    }
    // A browser answers whether it keeps the game's storage a moment after the page opened.
    if (parents::TheProgressCarrier().StorageKept() != storageKept_) Refresh();
}

void ProgressCarryRow::Export() {
    const std::string text = parents::ExportProgress();
    const parents::GivenFile given =
        parents::TheProgressCarrier().Give(parents::ProgressFileName(parents::Today()), text);
    if (!given.given) return Say(language::Text("corner_save_failed"));
    Say(given.toDownloads ? language::Text("corner_saved_download")
                          : language::Text("corner_saved", {{"where", given.folder}}));
}

void ProgressCarryRow::AskForFile() {
    parents::TheProgressCarrier().Ask();
    Update();  // a folder answers at once
}

void ProgressCarryRow::Load(const std::string& name, const std::string& text) {
    const parents::ImportResult result = parents::ImportProgress(text);
    // A load that was written only in part has still replaced the settings in use, so the game
    // follows them even though the line below then reports that the progress was not kept.
    if (result.loaded) AfterProgressReplaced();
    Say(result.loaded && !result.notKept ? language::Text("corner_loaded", {{"name", name}})
                                         : RefusalText(result));
}

void ProgressCarryRow::UndoLoad() {
    if (!parents::UndoImport()) return Say(language::Text("corner_load_not_kept"));
    AfterProgressReplaced();
    Say(language::Text("corner_load_undone"));
}

// The new settings take effect as the corner's own changes do, and it shows the new children.
void ProgressCarryRow::AfterProgressReplaced() {
    const parents::Settings& s = parents::CurrentSettings();
    language::ChangeChoice(s.language);
    parents::ApplySoundSettings(engine(), true);
    // The setting stores "off" while SetAdsOn takes "on", hence the negation. The flag is set
    // before ApplyAdsSetting passes the choice on to the services.
    GameSettings::SetAdsOn(!s.adsOff);
    GameSettings::ApplyAdsSetting(engine().services());
    if (corner)
        if (auto* script = corner->Get<ParentsCorner>()) script->ShowPlayingChild();
}

void ProgressCarryRow::Say(std::string text) {
    noteText_ = std::move(text);
    Refresh();
}

void ProgressCarryRow::Refresh() {
    // Remembering the answer shown here keeps Update from refreshing again until the carrier's
    // answer changes.
    storageKept_ = parents::TheProgressCarrier().StorageKept();
    // An optional without a value is not equal to false, so while the answer is still unknown
    // there is no warning and the button keeps its normal picture.
    const bool mayBeCleared = storageKept_ == false;
    if (openDisc)
        openDisc->picture = mayBeCleared ? "counter/button_round_red" : "counter/button_round";
    switches::SetShown(undoImport, parents::CanUndoImport());
    switches::ShowText(note, noteText_);
    switches::ShowText(storageNote,
                       mayBeCleared ? language::Text("corner_storage_not_kept") : std::string());
}

void ProgressCarryRow::Open(bool open) {
    // Cleared on opening, so a result from the previous visit does not greet the grown-up again.
    if (open) noteText_.clear();
    switches::SetShown(panel, open);
    Refresh();
}

void ProgressCarryRow::Messages(platform::MessageTable& t) {
    t.On("OpenProgressFile", [this] { Open(true); });
    t.On("CloseProgressFile", [this] { Open(false); });
    t.On("SaveProgressFile", [this] { Export(); });
    t.On("LoadProgressFile", [this] { AskForFile(); });
    t.On("UndoProgressLoad", [this] { UndoLoad(); });
}
