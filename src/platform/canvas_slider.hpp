#pragma once

#include <algorithm>

#include "platform/component.hpp"

namespace platform {

// A slider of the screen's UI, such as a loading bar; its value always lies in its range.
class CanvasSlider : public Cloneable<CanvasSlider> {
public:
    CanvasSlider() = default;
    CanvasSlider(float minValue, float maxValue)
        : min_(minValue), max_(std::max(minValue, maxValue)) {}

    float value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, min_, max_); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Where the value stands in the range, from 0 to 1.
    float fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 1; }

    const char* TypeName() const override { return "CanvasSlider"; }

private:
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace platform
