#pragma once

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Follows a target in x and y within a rectangle, after every frame tick, keeping its own z.
class CameraMover : public platform::Cloneable<CameraMover, platform::Script> {
public:
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    platform::ObjectRef target;

    void LateUpdate() override;
    // x limited to [min, max], testing min first (so min wins when min > max).
    static float Clamp(float v, float min, float max);

    const char* TypeName() const override { return "CameraMover"; }
};
