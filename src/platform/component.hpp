#pragma once

#include <memory>

#include "platform/ref.hpp"

namespace platform {

class GameObject;

// Something attached to a scene object: a sprite, a collider, a script. The object owns it.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    // Switching a component on or off; scripts hear about it through OnEnable/OnDisable.
    void SetEnabled(bool on);

    // A fresh copy for a copied object; runtime state that belongs to this instance is not copied.
    virtual std::shared_ptr<Component> Clone() const = 0;

    // Name of the component type, for dumps and logs.
    virtual const char* TypeName() const = 0;

    // Lifecycle, sent by a live scene: Awake once when the object is first active, OnEnable each
    // time the component becomes both enabled and active in the hierarchy, OnDisable when it
    // stops being so, OnDestroy when the object or component is removed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether it has had OnEnable without a matching OnDisable.
    bool isLive() const { return live_; }

protected:
    Component() = default;
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
};

// Gives a component type its Clone and TypeName by copy construction.
template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace platform
