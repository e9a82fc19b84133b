/*
 * Converts between screen pixels and scene units through a fraction of the view, each method
 * undoing the other.
 */
#include "platform/camera.hpp"

#include "platform/game_object.hpp"

namespace platform {

Vec3 Camera::ScreenToWorld(Vec3 screen, int width, int height) const {
    const Vec3 c = gameObject().position();
    // A view with no width counts as its middle, which avoids dividing by zero.
    const float u = width > 0 ? screen.x / width : 0.5f;
    const float v = height > 0 ? screen.y / height : 0.5f;
    // Screen y runs down, so v is subtracted: with size 5, v = 0 gives c.y + 5.
    return {c.x + (u - 0.5f) * 2 * halfWidth(), c.y + (0.5f - v) * 2 * halfHeight(),
            c.z + screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world, int width, int height) const {
    const Vec3 c = gameObject().position();
    const float u = (world.x - c.x) / (2 * halfWidth()) + 0.5f;
    const float v = 0.5f - (world.y - c.y) / (2 * halfHeight());
    return {u * width, v * height, world.z - c.z};
}

}  // namespace platform
