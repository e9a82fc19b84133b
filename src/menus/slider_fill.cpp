/*
 * Matches the sprite's width and position to the parent slider's fraction on every late update.
 */
#include "menus/slider_fill.hpp"

#include "platform/canvas_slider.hpp"

void SliderFill::Follow() {
    platform::GameObject* bar = gameObject().parent();
    auto* slider = bar ? bar->Get<platform::CanvasSlider>() : nullptr;
    if (!slider) return;
    const float f = slider->fraction();
    platform::Vec3 scale = gameObject().localScale();
    scale.x = f;
    gameObject().SetLocalScale(scale);
    platform::Vec3 p = gameObject().localPosition();
    // With f = 0.25 and fullWidth = 4, the centre sits at -1.5 and the left end stays at -2.
    p.x = (f - 1) * fullWidth / 2;  // keeps the left end in place
    gameObject().SetLocalPosition(p);
}
