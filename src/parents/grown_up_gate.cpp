/*
 * Keeps the state of one asking: Ask stores who is to get which message and shows the dialog, and
 * NewQuestion draws a puzzle and resets the tiles. Held tiles come in through TileHeld, where two
 * right picks end a round. After kRounds rounds Pass sends the message; a wrong pick goes to
 * CloseGate, which drops it.
 */
#include "parents/grown_up_gate.hpp"

#include "core/object_switches.hpp"
#include "language/current_language.hpp"
#include "parents/gate_tile.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

void GrownUpGate::Ask(platform::ObjectRef target, std::string message) {
    target_ = std::move(target);
    message_ = std::move(message);
    round_ = 0;
    for (const auto& mark : roundsDone) switches::SetShown(mark, false);
    gameObject().SetActive(true);
    NewQuestion();
}

bool GrownUpGate::isOpen() const {
    return gameObject().activeInHierarchy();
}

void GrownUpGate::NewQuestion() {
    puzzle_ = parents::MakeGatePuzzle(engine().random());
    firstPick_ = -1;
    switches::ShowText(question, language::Text("gate_question", puzzle_.sum));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i])
            if (auto* tile = tiles[i]->Get<GateTile>()) tile->Reset();
        if (i < numbers.size()) switches::ShowNumber(numbers[i], puzzle_.numbers[i]);
    }
}

void GrownUpGate::TileHeld(int index) {
    if (!isOpen()) return;
    // While firstPick_ is -1 it is enough that the number belongs to the answer; after that, the
    // pair must match too.
    if (!puzzle_.IsPartOfAnswer(index) || (firstPick_ >= 0 && !puzzle_.IsAnswer(firstPick_, index)))
        return CloseGate();
    if (firstPick_ < 0) {
        firstPick_ = index;
        return;
    }
    if (round_ < static_cast<int>(roundsDone.size())) switches::SetShown(roundsDone[round_], true);
    // The first right pair makes round_ 1 and asks again, the second makes it 2 and passes.
    if (++round_ < kRounds) return NewQuestion();
    Pass();
}

void GrownUpGate::Pass() {
    // Hidden before the send, so a receiver that opens this gate again does not have it hidden
    // right after.
    gameObject().SetActive(false);
    platform::Log("Grown-up gate passed");
    platform::SendMessage(target_.get(), message_);
}

void GrownUpGate::CloseGate() {
    gameObject().SetActive(false);
    target_ = {};
    message_.clear();
}

void GrownUpGate::Messages(platform::MessageTable& t) {
    t.On("CloseGate", [this] { CloseGate(); });
}

void GatedAction::Messages(platform::MessageTable& t) {
    t.On("AskGrownUp", [this] {
        if (!gate) return;
        if (auto* keeper = gate->Get<GrownUpGate>()) keeper->Ask(target, message);
    });
}
