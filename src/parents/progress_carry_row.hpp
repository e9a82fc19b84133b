#pragma once

#include <optional>
#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

class ParentsCorner;

// The parents' corner's progress file, for taking the progress to another device: a button
// opens a panel whose row has "Export" (every child's progress and the settings into one
// file), "Import" (a file in their place, checked whole first) and "Undo" (what the last import
// replaced comes back). A line says what happened; where the device may lose the game's data (a
// browser that did not promise to keep it) another says so, and the button turns red.
class ProgressCarryRow : public platform::Cloneable<ProgressCarryRow, platform::Script> {
public:
    platform::ObjectRef panel;
    platform::Ref<platform::Sprite> openDisc;
    platform::ObjectRef undoImport;
    platform::Ref<platform::TextLabel> note;
    platform::Ref<platform::TextLabel> storageNote;
    platform::ObjectRef corner;  // its ParentsCorner shows the progress afresh after a load

    void Start() override;
    // A file the grown-up picked arrives here (in a browser, some frames after the tap).
    void Update() override;
    const std::string& noteText() const { return noteText_; }

    const char* TypeName() const override { return "ProgressCarryRow"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void Open(bool open);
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
