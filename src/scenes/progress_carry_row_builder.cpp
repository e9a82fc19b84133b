/*
 * Builds the panel with the progress file's actions and the round button that opens it, and wires
 * both to one ProgressCarryRow script. The script's object is created first, because the buttons
 * here name it as the target of their messages. While the pieces are made, the script receives
 * refs to the ones it works with: the corner, the open button's disc, the panel, the undo button
 * and the two note labels. The panel is built complete and then hidden.
 */
#include "scenes/progress_carry_row_builder.hpp"

#include <string>

#include "language/current_language.hpp"
#include "parents/progress_carry_row.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

namespace {

// Over the corner, under the clear dialog and the grown-up gate.
constexpr int kOrder = 60;
const platform::Color kWhite{255, 255, 255, 255};  // on the panel's orange head
const platform::Color kBrown{92, 52, 24, 255};     // on its cream body
constexpr float kRowY = 0.1f;
constexpr float kCaptionBelow = 1.0f;

// Makes one line of the panel's text, one order above the plate at kOrder + 1, and holds it to the
// given width. Brown is the default; the heading on the orange part passes white.
GameObject& Line(Scene& s, GameObject& parent, std::string name, std::string text, Vec2 at,
                 float height, float width, platform::Color color = kBrown) {
    return pieces::FitIn(
        pieces::Text(s, &parent, std::move(name), std::move(text), at, height, kOrder + 2, color),
        width);
}

// A button with its caption under it; the caption hides with the button.
GameObject& CarryButton(Scene& s, GameObject& plate, GameObject& row, const std::string& name,
                        float x, const std::string& icon, const std::string& disc,
                        const std::string& caption) {
    // The name serves both as the object's name and as the message the script receives, so
    // renaming a button also changes its message.
    GameObject& button = pieces::Place(s, &plate, name, {x, kRowY});
    MakeCanvasRoundButton(button, row, name,
                          {.disc = disc, .icon = icon, .size = 1.5f, .sortingOrder = kOrder + 3});
    // The caption is a child of the button, yet its place is a scene place: 0.1 - 1.0 = -0.9, not
    // an offset. Its width of 2.4 stays under the 2.6 between two buttons, so neighbouring
    // captions cannot touch.
    Line(s, button, name + "Caption", caption, {x, kRowY - kCaptionBelow}, 0.3f, 2.4f);
    return button;
}

GameObject& BuildPanel(Scene& s, GameObject& row, ProgressCarryRow& script) {
    GameObject& panel = s.Create("ProgressFilePanel");
    pieces::TapBlocker(s, panel, kOrder);
    GameObject& plate = pieces::Picture(s, &panel, "ProgressFilePlate", "menu/exit_dialog", {0, 0},
                                        {9.0f, 6.75f}, kOrder + 1);
    Line(s, plate, "ProgressFileAbout", language::Text("corner_carry_about"), {0, 2.3f}, 0.34f,
         7.6f, kWhite);
    CarryButton(s, plate, row, "SaveProgressFile", -2.6f, "counter/icon_file_out",
                "counter/button_round", language::Text("corner_save_file"));
    CarryButton(s, plate, row, "LoadProgressFile", 0, "counter/icon_file_in",
                "counter/button_round_blue", language::Text("corner_load_file"));
    // The only button of the row that the script holds a ref to; the other two reach it through
    // their messages alone.
    script.undoImport = CarryButton(s, plate, row, "UndoProgressLoad", 2.6f, "counter/icon_back",
                                    "counter/button_round_blue", language::Text("corner_undo_load"))
                            .ref();
    // Both notes start empty, and the width limit also holds for the text they are given later.
    script.note =
        Line(s, plate, "ProgressNote", "", {0, -1.75f}, 0.3f, 7.6f).GetRef<platform::TextLabel>();
    script.storageNote =
        Line(s, plate, "StorageNote", "", {0, -2.35f}, 0.26f, 7.6f).GetRef<platform::TextLabel>();
    GameObject& close = pieces::Place(s, &plate, "CloseProgressFile", {3.85f, 2.85f});
    MakeCanvasRoundButton(close, row, "CloseProgressFile",
                          {.disc = "counter/button_round_red",
                           .symbol = "✕",
                           .size = 0.95f,
                           .sortingOrder = kOrder + 3});
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildProgressCarryRow(Scene& s, GameObject& plates, GameObject& corner) {
    GameObject& row = s.Create("ProgressCarryRow");
    auto& script = row.Add<ProgressCarryRow>();
    script.corner = corner.ref();
    // Level with the home button, above the settings plate and clear of its first row.
    GameObject& open = pieces::Place(s, &plates, "ProgressFileBtn", {6.55f, 4.05f});
    MakeCanvasRoundButton(open, row, "OpenProgressFile",
                          {.disc = "counter/button_round",
                           .icon = "counter/icon_file_out",
                           .size = 0.95f,
                           .sortingOrder = 20});
    // The sprite is there only once MakeCanvasRoundButton has drawn the disc on the object, so
    // this ref has to be taken after that call.
    script.openDisc = open.GetRef<platform::Sprite>();
    script.panel = BuildPanel(s, row, script).ref();
}
