/*
 * Passes or fails the grown-up gate by reading its puzzle and holding a finger on tiles. Passing
 * repeats until no gate is found, while failing makes one hold on the first wrong tile. Both run
 * engine frames as they hold, so the game moves on during the call.
 */
#include "support/gate_hands.hpp"

#include <vector>

#include "platform/pointer_input.hpp"

namespace gate_hands {
namespace {
constexpr float kFrame = 1 / 60.f;
constexpr double kGrownUpHold = 0.9;

void HoldTile(platform::Engine& engine, GrownUpGate& gate, int index) {
    HoldAt(engine, platform::TouchPointOf(*gate.tiles[index]), kGrownUpHold);
}
}  // namespace

GrownUpGate* OpenGate(platform::Engine& engine) {
    platform::GameObject* object = engine.Find("GrownUpGate");
    return object ? object->Get<GrownUpGate>() : nullptr;
}

void HoldAt(platform::Engine& engine, platform::Vec2 at, double seconds) {
    engine.pointer().Press(at);
    // At 0.9 seconds this runs 54 frames with the finger down.
    for (double held = 0; held < seconds; held += kFrame) engine.Frame(kFrame);
    engine.pointer().Release(at);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
}

bool PassGate(platform::Engine& engine) {
    if (!OpenGate(engine)) return false;
    // Question after question until the gate has gone (passing it may load another scene).
    while (GrownUpGate* gate = OpenGate(engine)) {
        const parents::GatePuzzle puzzle = gate->puzzle();
        std::vector<int> answer;
        for (int t = 0; t < parents::GatePuzzle::kTiles; ++t)
            if (puzzle.IsPartOfAnswer(t)) answer.push_back(t);
        // Both points are taken before any frame runs, so the second hold needs nothing from a
        // gate that may have changed by then.
        const platform::Vec2 first = platform::TouchPointOf(*gate->tiles[answer[0]]);
        const platform::Vec2 second = platform::TouchPointOf(*gate->tiles[answer[1]]);
        HoldAt(engine, first, kGrownUpHold);
        HoldAt(engine, second, kGrownUpHold);
    }
    return true;
}

bool FailGate(platform::Engine& engine) {
    GrownUpGate* gate = OpenGate(engine);
    if (!gate) return false;
    for (int tile = 0; tile < parents::GatePuzzle::kTiles; ++tile)
        if (!gate->puzzle().IsPartOfAnswer(tile)) {
            HoldTile(engine, *gate, tile);
            return true;
        }
    return false;
}

}  // namespace gate_hands
