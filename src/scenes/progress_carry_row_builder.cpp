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

const platform::Color kBrown{92, 52, 24, 255};
constexpr float kRowY = -2.55f;
constexpr float kButtonSize = 0.9f;  // 10.5 mm across on a 10-inch tablet
constexpr float kCaptionBelow = 0.56f;

GameObject& Label(Scene& s, GameObject& parent, std::string name, std::string text, Vec2 at,
                  float height, float width, platform::TextAlign align) {
    GameObject& label =
        pieces::Text(s, &parent, std::move(name), std::move(text), at, height, 12, kBrown);
    label.Get<platform::TextLabel>()->align = align;
    return pieces::FitIn(label, width);
}

// A button with its caption under it; the caption hides with the button.
GameObject& CarryButton(Scene& s, GameObject& plate, GameObject& row, const std::string& name,
                        float x, const std::string& icon, const std::string& disc,
                        const std::string& caption) {
    GameObject& button = pieces::Place(s, &plate, name, {x, kRowY});
    MakeCanvasRoundButton(button, row, name,
                          {.disc = disc, .icon = icon, .size = kButtonSize, .sortingOrder = 12});
    Label(s, button, name + "Caption", caption, {x, kRowY - kCaptionBelow}, 0.2f, 1.38f,
          platform::TextAlign::Center);
    return button;
}

}  // namespace

void BuildProgressCarryRow(Scene& s, GameObject& plate, GameObject& corner) {
    GameObject& row = s.Create("ProgressCarryRow");
    auto& script = row.Add<ProgressCarryRow>();
    script.corner = corner.ref();
    CarryButton(s, plate, row, "SaveProgressFile", 5.15f, "counter/icon_file_out",
                "counter/button_round", language::Text("corner_save_file"));
    CarryButton(s, plate, row, "LoadProgressFile", 6.5f, "counter/icon_file_in",
                "counter/button_round_blue", language::Text("corner_load_file"));
    script.undoImport = CarryButton(s, plate, row, "UndoProgressLoad", 7.85f, "counter/icon_back",
                                    "counter/button_round_blue", language::Text("corner_undo_load"))
                            .ref();
    // Between the play time's discs and the row's buttons, across the plate: it names folders.
    script.note =
        Label(s, plate, "ProgressNote", "", {0.85f, -2.0f}, 0.18f, 7.45f, platform::TextAlign::Left)
            .GetRef<platform::TextLabel>();
}
