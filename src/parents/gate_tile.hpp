#pragma once

#include "platform/ref.hpp"
#include "platform/script.hpp"

// One number on the grown-up gate. A quick tap only wiggles it; held for a moment (while a
// ring fills behind the number) it is chosen, and the gate hears of it. Its object needs a
// collider.
class GateTile : public platform::Cloneable<GateTile, platform::Script> {
public:
    platform::ObjectRef gate;  // the object with the GrownUpGate
    platform::ObjectRef fill;  // grows from nothing to full while the tile is held
    int index = 0;
    static constexpr float kHoldSeconds = 0.7f;

    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // Back to its resting look (a new question, or the gate opening again).
    void Reset();
    bool chosen() const { return chosen_; }
    void SetChosen(bool chosen);

    const char* TypeName() const override { return "GateTile"; }

private:
    void ShowProgress(float fraction);

    bool holding_ = false;
    bool chosen_ = false;
    float heldFor_ = 0;
    float nudgeLeft_ = 0;
    static constexpr float kNudgeSeconds = 0.25f;
};
