#pragma once

#include <optional>
#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

class ParentsCorner;

// The parents' corner's row for taking the progress to another device: "Save to file" writes
// every child's progress and the settings into one file, "Load from file" takes one in their
// place (checked whole first), "Undo load" brings back what the last load replaced. A line
// above the buttons says what happened, and where the device may lose the game's data (a
// browser that did not promise to keep it), says so.
class ProgressCarryRow : public platform::Cloneable<ProgressCarryRow, platform::Script> {
public:
    platform::ObjectRef undoImport;
    platform::Ref<platform::TextLabel> note;
    platform::ObjectRef corner;  // its ParentsCorner shows the progress afresh after a load

    void Start() override;
    // A file the grown-up picked arrives here (in a browser, some frames after the tap).
    void Update() override;
    const std::string& noteText() const { return noteText_; }

    const char* TypeName() const override { return "ProgressCarryRow"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void Export();
    void AskForFile();
    void Load(const std::string& name, const std::string& text);
    void UndoLoad();
    void AfterProgressReplaced();
    void Say(std::string text);
    void Refresh();

    std::string noteText_;
    std::optional<bool> storageKept_;  // as the note last showed it
};
