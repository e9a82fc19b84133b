#pragma once

#include <memory>
#include <vector>

#include "platform/ref.hpp"
#include "platform/vec.hpp"

namespace platform {

class Engine;

// 2D physics on top of Box2D: boxes, rigid bodies under gravity and trigger contacts.
//
// Box2D reports a contact only where one body is dynamic and awake, while the game moves most
// boxes by hand (dragging, tweens). So, decided here once for every box:
// - a box on an object with an enabled RigidBody2D is a dynamic body that moves under gravity,
//   and the object follows it (a script that moves the object moves the body along);
// - a trigger box without a rigid body is a dynamic sensor body that never sleeps and has no
//   gravity, placed where its object is before every step;
// - a solid box without a rigid body is a kinematic body that never sleeps, placed the same way.
// A kinematic RigidBody2D counts as none: its object is moved by hand.
// A hand-moved trigger thus reports every box it touches, and a hand-moved solid box reports
// every trigger it touches: a good dragged onto the bag always reports a contact.
// A placed box whose object did not move is not moved in the world, and after half a second
// at rest Box2D puts it to sleep and simulates it no more. Whatever changes it (a move, a new
// shape, being switched on) wakes it, and an awake box reports what it touches, so a resting
// box still reports the box brought onto it.
class Physics2D {
public:
    struct Contact {
        ObjectRef a, b;
    };

    Physics2D();
    ~Physics2D();

    // Brings the bodies in line with the objects, steps the world by dt seconds of scaled time,
    // lets the rigid bodies move their objects, and returns the trigger contacts that began.
    // With dt 0 (the game paused) the world does not step: nothing moves and no contact is
    // reported; boxes that still touch once time runs again report then.
    std::vector<Contact> Step(Engine& engine, float dt);
    // Forgets every body (at a scene change).
    void Clear();
    int bodyCount() const;
    // Bodies Box2D simulates in the next step: the ones that moved lately or fall.
    int awakeBodyCount() const;

    Vec2 gravity{0, -9.81f};

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
