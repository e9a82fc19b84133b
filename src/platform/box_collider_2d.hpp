#pragma once

#include <cstdint>

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace platform {

// A 2D box for trigger contacts, solid contacts and pointer presses. Its size is in the object's
// own units and follows the object's scale and rotation. Scripts move objects by hand; the
// physics layer keeps the boxes where their objects are.
class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size_, bool isTrigger_ = false)
        : size(size_), isTrigger(isTrigger_) {}
    BoxCollider2D(const BoxCollider2D& other)
        : Cloneable(other), size(other.size), offset(other.offset), isTrigger(other.isTrigger) {}

    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool isTrigger = false;

    // The physics layer's own number for this box; 0 until the physics layer has seen it.
    std::uint64_t physicsId = 0;

    const char* TypeName() const override { return "BoxCollider2D"; }
};

// Makes the object move under gravity (by default) and collide with solid boxes.
class RigidBody2D : public Cloneable<RigidBody2D> {
public:
    float gravityScale = 1;
    bool isKinematic = false;

    const char* TypeName() const override { return "RigidBody2D"; }
};

// A 3D box, used here only to press buttons and to be hit by a ray from the camera. The camera
// looks along z, so the box is hit wherever the ray passes through its x and y extent.
class BoxCollider3D : public Cloneable<BoxCollider3D> {
public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vec3 size_) : size(size_) {}

    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};

    const char* TypeName() const override { return "BoxCollider3D"; }
};

}  // namespace platform
