#pragma once

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace platform {

// An orthographic camera looking along +z. It shows orthographicSize scene units above and below
// its centre, and as much to the sides as the game's aspect (16:9) gives; backends letterbox
// the picture into their window.
class Camera : public Cloneable<Camera> {
public:
    static constexpr float kAspect = 16.f / 9.f;

    float orthographicSize = 5;
    struct Color {
        unsigned char r = 240, g = 232, b = 214;
    } background;

    float halfHeight() const { return orthographicSize; }
    float halfWidth() const { return orthographicSize * kAspect; }

    // Screen pixels (origin top left, y down) of a view of width x height to the scene. The
    // depth does not change x and y.
    Vec3 ScreenToWorld(Vec3 screen, int width, int height) const;
    Vec3 WorldToScreen(Vec3 world, int width, int height) const;

    const char* TypeName() const override { return "Camera"; }
};

}  // namespace platform
