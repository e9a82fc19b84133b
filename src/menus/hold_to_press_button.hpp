#pragma once

#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// A button that acts only after being held down for a while, for things a child should not
// do by a stray tap (wiping the progress). Its object needs a collider. While the finger is
// held, the optional fill object grows from nothing to full size; letting go early, or sliding
// off the button, cancels.
class HoldToPressButton : public platform::Cloneable<HoldToPressButton, platform::Script> {
public:
    platform::ObjectRef target;
    std::string message;
    float holdSeconds = 3;
    platform::ObjectRef fill;

    void Start() override { ShowProgress(0); }
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    bool holding() const { return holding_; }

    const char* TypeName() const override { return "HoldToPressButton"; }

private:
    void Cancel();
    void ShowProgress(float fraction);
    void Fire();

    bool holding_ = false;
    bool fired_ = false;
    float heldFor_ = 0;
};
