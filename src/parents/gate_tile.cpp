/*
 * Turns a long press into a chosen tile: a press starts the hold, Update counts it and grows the
 * fill, and a full hold marks the tile and reports its index to the gate. Letting go early or
 * sliding off cancels the hold. A chosen tile ignores presses until Reset.
 */
#include "parents/gate_tile.hpp"

#include <algorithm>

#include "parents/grown_up_gate.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"

void GateTile::OnPointerDown() {
    if (chosen_) return;
    holding_ = true;
    heldFor_ = 0;
}

void GateTile::OnPointerDrag() {
    if (holding_ &&
        platform::HitTest(engine(), engine().pointer().worldPosition()) != &gameObject())
        OnPointerUp();
}

void GateTile::OnPointerUp() {
    if (!holding_) return;
    holding_ = false;
    ShowProgress(0);
    // Let go too soon: the tile puffs up and settles, saying "hold it longer"; nothing is chosen.
    nudgeLeft_ = kNudgeSeconds;
}

// Real time: the gate also opens on a paused level.
void GateTile::Update() {
    const float dt = engine().time().unscaledDeltaTime;
    if (nudgeLeft_ > 0) {
        nudgeLeft_ = std::max(0.f, nudgeLeft_ - dt);
        // Shrinks from about 1.12 to exactly 1; with half the time left it is 1.06.
        const float puff = 1 + 0.12f * nudgeLeft_ / kNudgeSeconds;
        gameObject().SetLocalScale({puff, puff, 1});
    }
    if (!holding_) return;
    heldFor_ += dt;
    ShowProgress(std::min(heldFor_ / kHoldSeconds, 1.f));
    if (heldFor_ < kHoldSeconds) return;
    // Ended here so that the finger's later release finds no hold and leaves the fill full.
    holding_ = false;
    SetChosen(true);
    // Reported last, so a Reset made during this call isn't overwritten.
    if (gate)
        if (auto* keeper = gate->Get<GrownUpGate>()) keeper->TileHeld(index);
}

void GateTile::Reset() {
    holding_ = false;
    heldFor_ = 0;
    nudgeLeft_ = 0;
    gameObject().SetLocalScale({1, 1, 1});
    SetChosen(false);
}

void GateTile::SetChosen(bool chosen) {
    chosen_ = chosen;
    ShowProgress(chosen ? 1.f : 0.f);
}

void GateTile::ShowProgress(float fraction) {
    if (fill) fill->SetLocalScale({fraction, fraction, 1});
}
