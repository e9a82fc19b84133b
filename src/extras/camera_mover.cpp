/*
 * Each late update sets the object to the target's x and y, held within limits; with no target it
 * stays put.
 */
#include "extras/camera_mover.hpp"

#include "platform/game_object.hpp"

float CameraMover::Clamp(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

void CameraMover::LateUpdate() {
    if (!gameObject().activeInHierarchy()) return;
    const platform::GameObject* followed = target.get();
    if (!followed) return;
    const platform::Vec3 t = followed->position();
    const platform::Vec3 own = gameObject().position();
    // With Xmin -2 and Xmax 2, a target at x 5 gives 2.
    gameObject().SetPosition({Clamp(t.x, Xmin, Xmax), Clamp(t.y, Ymin, Ymax), own.z});
}
