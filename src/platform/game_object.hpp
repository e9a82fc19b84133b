#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/ref.hpp"
#include "platform/vec.hpp"

namespace platform {

class Scene;

// An entity of a scene: name, tag, active flag, transform, children and components.
// A parent owns its children; the scene owns the top-level objects. An object that belongs to
// no scene is a template: its components never run, and it is only copied.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    std::uint64_t id() const { return id_; }
    ObjectRef ref() { return ObjectRef(shared_from_this()); }
    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    // Active flag: its own, and whether it and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Transform. Rotation is in degrees about the view axis.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;
    // Moves along the object's own axes (its rotation applies, as when a figure walks).
    void Translate(Vec3 delta);

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // Makes this object a child of parent (nullptr: the top level), keeping its world place.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    // Adds a new child, built in place; used by scene builders.
    GameObject& AddChild(std::string childName);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (T* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> GetRef() const {
        for (auto& c : components_)
            if (T* t = ComponentAs<T>(c.get())) return Ref<T>(std::shared_ptr<T>(c, t));
        return {};
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and its children, depth first.
    template <class T>
    T* GetInChildren() const {
        if (auto* t = Get<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetInChildren<T>()) return t;
        return nullptr;
    }
    void Attach(std::shared_ptr<Component> component);
    // Takes the component off the object; it is gone at the end of the frame.
    void Remove(Component& component);
    template <class T>
    void Remove() {
        if (auto* c = Get<T>()) Remove(*c);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // A deep copy with its children and components, belonging to no scene yet.
    std::shared_ptr<GameObject> CloneTree() const;

    // Visits this object and all its descendants, parents first.
    void ForEachInTree(const std::function<void(GameObject&)>& visit);

    // Visits this object and its descendants that are active, parents first, skipping every
    // switched-off object with all below it. Copies no list: the visit must not add, remove or
    // move objects (the engine's own walks of every frame).
    template <class Visit>
    void ForEachActiveInTree(Visit& visit) {
        if (!activeSelf_) return;
        visit(*this);
        for (const auto& child : children_) child->ForEachActiveInTree(visit);
    }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void SetSceneInTree(Scene* scene);
    void MarkDestroyedInTree();
    std::shared_ptr<GameObject> DetachFromParent();
    void DropRemovedComponents();

    std::uint64_t id_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<Component>> removed_;
};

}  // namespace platform
