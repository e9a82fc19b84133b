#pragma once

#include "platform/script.hpp"

// Draws a slider's value: the sprite on this object grows from the bar's left end to the
// right as the value rises. The slider is on the parent object (the bar).
class SliderFill : public platform::Cloneable<SliderFill, platform::Script> {
public:
    // Width of the fill when the slider is full, in the bar's units.
    float fullWidth = 1;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

    const char* TypeName() const override { return "SliderFill"; }

private:
    void Follow();
};
