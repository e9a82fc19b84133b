#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.hpp"

namespace platform {

class Engine;
class Script;

// One loaded scene: its top-level objects, its templates and the queue of objects to destroy.
// While a scene is live, switching objects and components on and off sends the scripts their
// events; while a builder fills it, nothing runs yet.
class Scene {
public:
    Scene(std::string name, Engine* engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    bool live() const { return live_; }

    // A new object at the top level.
    GameObject& Create(std::string objectName);
    // A template: a stored object, not in the scene, that scripts copy.
    GameObject& CreateTemplate(std::string objectName);
    // A copy of a template (or of any object) at the top level, at a position and rotation.
    GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation);

    // Removes the object and its children at the end of the frame, or after a delay in
    // seconds of scaled time.
    void Destroy(GameObject& object, double delaySeconds = 0);

    // The first active object of that name, searching parents before children.
    GameObject* Find(std::string_view objectName) const;

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    const std::vector<std::shared_ptr<GameObject>>& templates() const { return templates_; }
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // The active objects, parents first, copying no list (see Engine::ForEachActiveObject).
    template <class Visit>
    void ForEachActiveObject(Visit& visit) const {
        for (const auto& r : roots_) r->ForEachActiveInTree(visit);
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Engine;

    void AddRoot(std::shared_ptr<GameObject> object);
    void RemoveRoot(GameObject& object);
    void ObjectAdded(GameObject& object);
    void ComponentAdded(Component& component);
    void ComponentRemoved(Component& component);
    // The object holds components taken off it, to be freed at the end of the frame.
    void NoteRemovedComponents(GameObject& object);
    // Applies a change (active flag, parent) and tells the components of every object whose
    // active-in-hierarchy state it changed.
    void ChangeActivity(GameObject& root, const std::function<void()>& change);
    // Brings a component's lifecycle in line with its enabled flag and its object's activity.
    void RefreshComponent(Component& component);
    void RefreshTree(GameObject& root);

    // Called by the engine.
    void GoLive();
    void DestroyDue(double now);
    void FlushDestroyed();
    void TearDown();

    std::string name_;
    Engine* engine_;
    bool live_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::shared_ptr<GameObject>> templates_;
    struct PendingDestroy {
        ObjectRef object;
        double at;
    };
    std::vector<PendingDestroy> delayedDestroys_;
    std::vector<ObjectRef> destroyNow_;
    std::vector<ObjectRef> withRemoved_;
};

}  // namespace platform
