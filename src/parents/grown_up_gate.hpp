#pragma once

#include <string>
#include <vector>

#include "parents/gate_puzzle.hpp"
#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

// The grown-up gate: a dialog that stands before everything a child should not do alone (the
// store page, clearing progress, the parents' corner, switching profiles). It asks twice for
// the two numbers that make a sum, each chosen by holding it; a grown-up passes in seconds,
// random pressing almost never. A wrong number closes the gate and the game goes on as before.
// Its object is the dialog; it starts hidden.
class GrownUpGate : public platform::Cloneable<GrownUpGate, platform::Script> {
public:
    static constexpr int kRounds = 2;

    std::vector<platform::ObjectRef> tiles;  // GatePuzzle::kTiles objects with a GateTile
    std::vector<platform::Ref<platform::TextLabel>> numbers;  // the label on each tile
    platform::Ref<platform::TextLabel> question;
    std::vector<platform::ObjectRef> roundsDone;  // one mark per round, shown once it is passed

    // Opens the gate with a fresh question. A grown-up who passes it has message sent to the
    // target's scripts; the gate closes first.
    void Ask(platform::ObjectRef target, std::string message);
    // A tile was held long enough.
    void TileHeld(int index);
    // Closes without passing (the cross, a wrong number).
    void CloseGate();

    bool isOpen() const;
    const parents::GatePuzzle& puzzle() const { return puzzle_; }
    int round() const { return round_; }

    const char* TypeName() const override { return "GrownUpGate"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void NewQuestion();
    void Pass();

    parents::GatePuzzle puzzle_;
    platform::ObjectRef target_;
    std::string message_;
    int round_ = 0;
    int firstPick_ = -1;
};

// On a button whose press must pass the gate first: the button sends "AskGrownUp" to this
// script's object, which opens the gate for the real message.
class GatedAction : public platform::Cloneable<GatedAction, platform::Script> {
public:
    platform::ObjectRef gate;
    platform::ObjectRef target;
    std::string message;

    const char* TypeName() const override { return "GatedAction"; }

protected:
    void Messages(platform::MessageTable& t) override;
};
