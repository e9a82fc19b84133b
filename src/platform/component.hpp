#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/ref.hpp"

namespace platform {

class GameObject;
class Script;
class Sprite;
class TextLabel;
class BoxCollider2D;
class BoxCollider3D;
class RigidBody2D;
class Camera;
class SpriteAnimator;
class AnimationPlayer;
class ParticleEffect;
class AudioSource;
class SpriteButton;
class CanvasButton;
class TouchAnswer;

// What an engine part a component is, noted once when it joins an object, so that the walks
// of every frame find their parts by a number instead of a type test. Game scripts are Script;
// anything else the engine does not walk is Other.
enum class ComponentKind : std::uint8_t {
    Other,
    Script,
    Sprite,
    TextLabel,
    BoxCollider2D,
    BoxCollider3D,
    RigidBody2D,
    Camera,
    SpriteAnimator,
    AnimationPlayer,
    ParticleEffect,
    AudioSource,
    SpriteButton,
    CanvasButton,
    TouchAnswer,
};

// The kind of a component type; Other for every type that is no engine part of its own.
template <class T>
inline constexpr ComponentKind kKindOf = ComponentKind::Other;
template <>
inline constexpr ComponentKind kKindOf<Script> = ComponentKind::Script;
template <>
inline constexpr ComponentKind kKindOf<Sprite> = ComponentKind::Sprite;
template <>
inline constexpr ComponentKind kKindOf<TextLabel> = ComponentKind::TextLabel;
template <>
inline constexpr ComponentKind kKindOf<BoxCollider2D> = ComponentKind::BoxCollider2D;
template <>
inline constexpr ComponentKind kKindOf<BoxCollider3D> = ComponentKind::BoxCollider3D;
template <>
inline constexpr ComponentKind kKindOf<RigidBody2D> = ComponentKind::RigidBody2D;
template <>
inline constexpr ComponentKind kKindOf<Camera> = ComponentKind::Camera;
template <>
inline constexpr ComponentKind kKindOf<SpriteAnimator> = ComponentKind::SpriteAnimator;
template <>
inline constexpr ComponentKind kKindOf<AnimationPlayer> = ComponentKind::AnimationPlayer;
template <>
inline constexpr ComponentKind kKindOf<ParticleEffect> = ComponentKind::ParticleEffect;
template <>
inline constexpr ComponentKind kKindOf<AudioSource> = ComponentKind::AudioSource;
template <>
inline constexpr ComponentKind kKindOf<SpriteButton> = ComponentKind::SpriteButton;
template <>
inline constexpr ComponentKind kKindOf<CanvasButton> = ComponentKind::CanvasButton;
template <>
inline constexpr ComponentKind kKindOf<TouchAnswer> = ComponentKind::TouchAnswer;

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

    // Which engine part it is (known once it is on an object).
    ComponentKind kind() const { return kind_; }
    // Whether it is on its object's list of components (not taken off it).
    bool attachedToObject() const { return attached_; }

protected:
    Component() = default;
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), enabled_(other.enabled_), kind_(other.kind_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool attached_ = false;      // on its object's component list (not taken off)
    bool presentation_ = false;  // on the engine's list of parts that show or sound
    ComponentKind kind_ = ComponentKind::Other;
};

// The component's kind, found by type tests: done once, when it joins an object.
ComponentKind ClassifyComponent(const Component& component);

// The component as a T, or nullptr. An engine part is recognised by its kind alone; a game
// script type is tested only against components that are scripts.
template <class T>
T* ComponentAs(Component* c) {
    using Plain = std::remove_const_t<T>;
    if constexpr (kKindOf<Plain> != ComponentKind::Other) {
        return c->kind() == kKindOf<Plain> ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_base_of_v<Script, Plain>) {
        return c->kind() == ComponentKind::Script ? dynamic_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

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
