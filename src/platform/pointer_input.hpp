#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "platform/vec.hpp"

namespace platform {

class Engine;
class GameObject;

// The fingers on the screen (or the mouse, touch 0). Backends and tests send presses, moves
// and releases, each with the id of its touch; the engine hands them out at the start of the
// next frame. Each touch is followed on its own:
// - a touch that starts on nothing takes nothing, however it moves;
// - a touch that starts on an object owns it until it lifts, and only its moves drag it;
// - an object has one owner: a second finger pressing an object already held takes nothing.
// So a thumb resting on the picture's edge leaves the other fingers free to play.
class PointerInput {
public:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 world;
        int touch = 0;
    };

    void Send(Event event) { queue_.push_back(event); }
    void Press(Vec2 world, int touch = 0) { Send({Kind::Press, world, touch}); }
    void Move(Vec2 world, int touch = 0) { Send({Kind::Move, world, touch}); }
    void Release(Vec2 world, int touch = 0) { Send({Kind::Release, world, touch}); }

    // Where the touch of the event being handled is (the last one's, between frames), in screen
    // pixels of the game view (depth 0) and in the scene. Handlers read it for their own touch.
    Vec3 screenPosition() const { return screen_; }
    Vec2 worldPosition() const { return world_; }
    // Whether any touch is down, or that one.
    bool held() const { return !touches_.empty(); }
    bool held(int touch) const { return touches_.count(touch) != 0; }
    int touchesDown() const { return static_cast<int>(touches_.size()); }
    // What that touch owns, or nullptr.
    GameObject* pressedObject(int touch = 0) const;
    // Whether a finger holds this button (one that takes presses) and is over it now: it is
    // drawn pressed in. Dragged goods, dimmed screens and locked buttons never are.
    bool ShowsPressed(const GameObject& object) const;

    // Slips: presses that cannot act yet (a button that takes no presses now, goods not ready
    // to drag). The object shakes and the slip sound plays; each slip in a row makes the hints
    // of the right move stronger, and a press that acts starts the row again.
    void Slip(Engine& engine, GameObject& object);
    int slipsInARow() const { return slipsInARow_; }
    void ForgetSlips() { slipsInARow_ = 0; }
    std::string slipSound;
    // The picture of the hand that points at the pulsing right move after two slips.
    std::string hintHandPicture;
    // The picture of the scenes' own hint hands (the step to do next): they give way while the
    // slip hand shows, so a child sees one hand, pointing at the one thing to do.
    std::string stepHintPicture;
    static constexpr int kSlipsBeforeTheHand = 2;
    // Presses handed out so far, on anything or nothing: a touch at all, for who waits for one.
    long presses() const { return presses_; }

    bool cursorVisible = true;

    // Sends the queued events to the objects their touches own.
    void Dispatch(Engine& engine);

private:
    struct Touch {
        ObjectRef pressed;
        bool over = false;  // the finger is over what it pressed
    };
    void HandlePress(Engine& engine, int touch);
    void HandleMove(Engine& engine, int touch);
    void HandleRelease(Engine& engine, int touch);
    bool OwnedByAnother(const GameObject& object, int touch) const;

    std::vector<Event> queue_;
    Vec2 world_{};
    Vec3 screen_{};
    std::map<int, Touch> touches_;
    int slipsInARow_ = 0;
    int slips_ = 0;  // all slips ever, to tell whether a press was answered as one
    long presses_ = 0;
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
