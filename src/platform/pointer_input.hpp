#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/vec.hpp"

namespace platform {

class Engine;
class GameObject;

// The one pointer (a mouse or a finger). Backends and tests send presses, moves and releases;
// the engine hands them out at the start of the next frame, to the collider drawn on top.
class PointerInput {
public:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 world;
    };

    void Send(Event event) { queue_.push_back(event); }
    void Press(Vec2 world) { Send({Kind::Press, world}); }
    void Move(Vec2 world) { Send({Kind::Move, world}); }
    void Release(Vec2 world) { Send({Kind::Release, world}); }

    // Where the pointer is, in screen pixels of the game view (depth 0).
    Vec3 screenPosition() const { return screen_; }
    Vec2 worldPosition() const { return world_; }
    bool held() const { return held_; }
    GameObject* pressedObject() const { return pressed_.get(); }

    bool cursorVisible = true;

    // Sends the queued events to the objects under the pointer.
    void Dispatch(Engine& engine);

private:
    void HandlePress(Engine& engine);
    void HandleMove();
    void HandleRelease(Engine& engine);

    std::vector<Event> queue_;
    Vec2 world_{};
    Vec3 screen_{};
    bool held_ = false;
    ObjectRef pressed_;
};

// The object whose enabled 2D or 3D box lies under the point and is drawn on top, or nullptr.
GameObject* HitTest(const Engine& engine, Vec2 world);
// The first object whose 3D box is hit by a ray from the camera through the point.
GameObject* RayCast3D(const Engine& engine, Vec2 world);
// Whether the point lies inside the object's box of that size and offset (local units).
bool BoxContains(const GameObject& object, Vec2 size, Vec2 offset, Vec2 world);
// The upright rectangle around an object's boxes, 2D and 3D, turned and scaled as the object
// is (world units): where a finger can press it.
struct HitBounds {
    Vec2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};
// False when the object has no box.
bool HitBoundsOf(const GameObject& object, HitBounds& out);
// Where a finger presses the object: the centre of its 3D box, else of its 2D box, else its
// position (world units).
Vec2 TouchPointOf(const GameObject& object);

}  // namespace platform
