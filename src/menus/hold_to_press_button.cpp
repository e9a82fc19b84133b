/*
 * Adds up frame time between press and release and sends the message once when holdSeconds is
 * reached. After firing, the fill stays full until release or sliding off, and only a new press
 * can fire again.
 */
#include "menus/hold_to_press_button.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"

void HoldToPressButton::OnPointerDown() {
    holding_ = true;
    fired_ = false;
    heldFor_ = 0;
}

void HoldToPressButton::OnPointerDrag() {
    if (platform::HitTest(engine(), engine().pointer().worldPosition()) != &gameObject()) Cancel();
}

void HoldToPressButton::OnPointerUp() {
    Cancel();
}

void HoldToPressButton::Cancel() {
    holding_ = false;
    heldFor_ = 0;
    ShowProgress(0);
}

// Real time, not game time: a paused game must not make the hold endless or instant.
void HoldToPressButton::Update() {
    if (!holding_ || fired_) return;
    heldFor_ += engine().time().unscaledDeltaTime;
    // 1.5 of 3 seconds shows half size; a holdSeconds of zero skips the division and fires at the
    // first update.
    ShowProgress(holdSeconds > 0 ? std::min(heldFor_ / holdSeconds, 1.f) : 1.f);
    if (heldFor_ >= holdSeconds) Fire();
}

void HoldToPressButton::Fire() {
    fired_ = true;
    platform::SendMessage(target.get(), message);
}

void HoldToPressButton::ShowProgress(float fraction) {
    if (fill) fill->SetLocalScale({fraction, fraction, 1});
}
