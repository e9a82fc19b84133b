#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ease.hpp"
#include "platform/ref.hpp"
#include "platform/vec.hpp"

namespace platform {

class GameObject;

// Motions of an object's position, scale or UI panel x over time. They count scaled time, start
// advancing in the frame after they are made, and end with their object.
//
//   engine.tweens().MoveTo(bag, {3, 1}, 1).SetDelay(0.01);
class TweenSystem {
public:
    enum class Property { Position, LocalPosition, Scale, PanelX };

    class Tween {
    public:
        Tween& SetEase(Ease e) {
            ease_ = e;
            return *this;
        }
        Tween& SetLoop(LoopType l) {
            loop_ = l;
            return *this;
        }
        Tween& SetDelay(double seconds) {
            delay_ = seconds;
            return *this;
        }
        std::uint64_t id() const { return id_; }

    private:
        friend class TweenSystem;
        std::uint64_t id_ = 0;
        ObjectRef target_;
        Property property_ = Property::Position;
        Vec3 from_{}, to_{};
        bool fromGiven_ = false;  // a move from a point back to the object's own place
        bool begun_ = false;
        double duration_ = 1;
        double delay_ = 0;
        double elapsed_ = 0;
        long createdFrame_ = 0;
        Ease ease_ = Ease::Linear;
        LoopType loop_ = LoopType::None;
    };

    // World x and y to a point, z unchanged.
    Tween& MoveTo(GameObject& object, Vec2 to, double seconds);
    // Local x and y to a point, z unchanged.
    Tween& MoveLocalTo(GameObject& object, Vec2 to, double seconds);
    // Jumps to a point (x and y, world) and glides back to where the object stands now.
    Tween& MoveFrom(GameObject& object, Vec2 from, double seconds);
    // Local scale x and y, z unchanged.
    Tween& ScaleTo(GameObject& object, Vec2 to, double seconds);
    // The anchored x of the object's UI panel.
    Tween& PanelXTo(GameObject& object, float x, double seconds);

    // Switches a running tween off; it stays where it is.
    void Cancel(std::uint64_t id);
    void CancelAll(const GameObject& object);
    // Switches off the object's tweens of one property (for example its pulsing scale).
    void CancelAll(const GameObject& object, Property property);
    bool IsRunning(std::uint64_t id) const;
    int CountFor(const GameObject& object) const;
    int size() const { return static_cast<int>(tweens_.size()); }

    // Tweens made during a frame start advancing in the next one.
    void BeginFrame(long frame) { frame_ = frame; }
    // Advances every tween by dt seconds of scaled time.
    void Update(double dt);
    void Clear() { tweens_.clear(); }

private:
    Tween& Make(GameObject& object, Property property, Vec3 to, double seconds);
    static Vec3 Read(const GameObject& object, Property property);
    static void Write(GameObject& object, Property property, Vec3 value, Vec3 keep);
    // Returns false when the tween has finished.
    bool Advance(Tween& t, double dt);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t nextId_ = 1;
    long frame_ = 0;
};

}  // namespace platform
