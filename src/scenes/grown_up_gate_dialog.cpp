/*
 * Builds the gate's dialog and reroutes buttons through it. BuildGrownUpGate creates the pieces
 * and hands references to them to the GrownUpGate script on the dialog object, while each tile's
 * GateTile gets a reference back to that object. PutBehindGate then points a finished button at
 * its own GatedAction, which keeps the gate, the real target and the real message.
 */
#include "scenes/grown_up_gate_dialog.hpp"

#include "parents/gate_tile.hpp"
#include "parents/grown_up_gate.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/canvas_button.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"

using platform::GameObject;
using platform::Vec2;

namespace {

// Above everything else a scene draws, dialogs included.
constexpr int kOrder = 80;
constexpr int kColumns = 4;
constexpr float kTileSize = 1.7f;  // 20 mm on a 10-inch tablet
// Centre to centre: tiles of 1.7 are left 0.6 apart across and 0.2 apart down.
constexpr Vec2 kTileStep{2.3f, 1.9f};
constexpr float kFirstRowY = 0.95f;
const platform::Color kWhite{255, 255, 255, 255};
const platform::Color kBrown{92, 52, 24, 255};

void BuildTile(platform::Scene& s, GameObject& plate, GameObject& gateObject, GrownUpGate& gate,
               int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Columns 0 to 3 stand at x = -3.45, -1.15, 1.15 and 3.45, centred on 0. Index 5 is column 1
    // of row 1, at (-1.15, -0.95).
    const Vec2 at{(column - (kColumns - 1) / 2.f) * kTileStep.x, kFirstRowY - row * kTileStep.y};
    GameObject& tile = pieces::Place(s, &plate, "GateTile" + std::to_string(index), at);
    pieces::AddPicture(tile, "counter/key", {kTileSize, kTileSize}, kOrder + 2);
    tile.Add<platform::BoxCollider2D>(Vec2{kTileSize, kTileSize});
    // The ring that fills while the tile is held, behind the number.
    GameObject& fill = pieces::Place(s, &tile, "fill", at);
    pieces::AddPicture(fill, "counter/button_round", {kTileSize * 0.8f, kTileSize * 0.8f},
                       kOrder + 3);
    GameObject& number = pieces::Place(s, &tile, "number", {at.x, at.y + 0.08f});
    pieces::AddText(number, "", 0.7f, kOrder + 4, kBrown);

    auto& script = tile.Add<GateTile>();
    script.gate = gateObject.ref();
    script.fill = fill.ref();
    script.index = index;
    // Both lists grow together, so one index means the same tile in each. It equals script.index
    // only because the tiles are built in rising order from 0.
    gate.tiles.push_back(tile.ref());
    gate.numbers.push_back(number.GetRef<platform::TextLabel>());
}

}  // namespace

GameObject& BuildGrownUpGate(platform::Scene& s) {
    GameObject& dialog = s.Create("GrownUpGate");
    auto& gate = dialog.Add<GrownUpGate>();
    pieces::TapBlocker(s, dialog, kOrder);

    GameObject& plate = pieces::Picture(s, &dialog, "GatePlate", "menu/exit_dialog", {0, -0.1f},
                                        {12.4f, 9.3f}, kOrder + 1);
    GameObject& question =
        pieces::Text(s, &plate, "GateQuestion", "", {0, 3.3f}, 0.36f, kOrder + 2, kWhite);
    gate.question = question.GetRef<platform::TextLabel>();
    for (int i = 0; i < parents::GatePuzzle::kTiles; ++i) BuildTile(s, plate, dialog, gate, i);

    // One star per question, lit once it is answered.
    for (int r = 0; r < GrownUpGate::kRounds; ++r) {
        // Rounds 0 and 1 stand at x = -0.4 and 0.4; the 0.5 centres a pair, and any other number
        // of stars would sit off centre.
        const Vec2 at{(r - 0.5f) * 0.8f, -4.15f};
        pieces::Picture(s, &plate, "GateRoundOpen" + std::to_string(r), "counter/star_empty", at,
                        {0.6f, 0.6f}, kOrder + 2);
        GameObject& done = pieces::Picture(s, &plate, "GateRoundDone" + std::to_string(r),
                                           "counter/star_full", at, {0.6f, 0.6f}, kOrder + 3);
        // The script gets only the full star: drawn one order above the empty one at the same
        // place, it covers that one while active.
        gate.roundsDone.push_back(done.ref());
    }

    GameObject& close = pieces::Place(s, &plate, "CloseGate", {6.0f, 3.85f});
    MakeCanvasRoundButton(close, dialog, "CloseGate",
                          {.disc = "counter/button_round_red",
                           .symbol = "✕",
                           .size = 1.2f,
                           .sortingOrder = kOrder + 3});
    dialog.SetActive(false);
    return dialog;
}

// Call this after the button has its CanvasButton or SpriteButton; one added later would keep its
// direct target and skip the gate.
void PutBehindGate(GameObject& button, GameObject& gate, GameObject& target, std::string message) {
    auto& action = button.Add<GatedAction>();
    action.gate = gate.ref();
    action.target = target.ref();
    action.message = std::move(message);
    if (auto* canvas = button.Get<platform::CanvasButton>()) {
        // The button becomes its own target because GatedAction sits on it. The rate button, for
        // example, now sends "AskGrownUp" to itself, while "rateus" waits in the action.
        canvas->target = button.ref();
        canvas->message = "AskGrownUp";
    }
    if (auto* sprite = button.Get<platform::SpriteButton>()) {
        sprite->target = button.ref();
        sprite->message = "AskGrownUp";
    }
}
