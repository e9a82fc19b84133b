/*
 * Keeps the object trees of a scene and sends their components lifecycle events as activity
 * changes. Additions and switches end in RefreshComponent, which compares the state a component
 * should have with its recorded flags and calls the handlers for the difference. Nothing is sent
 * until GoLive sets live_ and refreshes the whole tree. Destruction is queued: DestroyDue moves
 * expired delays to destroyNow_, and FlushDestroyed empties that queue and then drops removed
 * components.
 */
#include "platform/scene.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/script.hpp"

namespace platform {
namespace {
// The parts that show or sound, which the engine advances from a list of its own.
bool IsPresentation(ComponentKind kind) {
    return kind == ComponentKind::SpriteAnimator || kind == ComponentKind::AnimationPlayer ||
           kind == ComponentKind::ParticleEffect || kind == ComponentKind::AudioSource ||
           kind == ComponentKind::TouchAnswer;
}
}  // namespace

Scene::Scene(std::string name, Engine* engine) : name_(std::move(name)), engine_(engine) {}

Scene::~Scene() = default;

GameObject& Scene::Create(std::string objectName) {
    auto object = std::make_shared<GameObject>(std::move(objectName));
    GameObject& ref = *object;
    AddRoot(std::move(object));
    ObjectAdded(ref);
    return ref;
}

GameObject& Scene::CreateTemplate(std::string objectName) {
    templates_.push_back(std::make_shared<GameObject>(std::move(objectName)));
    return *templates_.back();
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, float rotation) {
    std::shared_ptr<GameObject> copy = original.CloneTree();
    // Placed before it joins the scene, so that Awake and OnEnable, which a live scene may call in
    // ObjectAdded, already see the final position.
    copy->SetLocalPosition({position.x, position.y, 0});
    copy->SetLocalRotation(rotation);
    GameObject& ref = *copy;
    AddRoot(std::move(copy));
    ObjectAdded(ref);
    return ref;
}

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->SetSceneInTree(this);
    roots_.push_back(std::move(object));
}

void Scene::RemoveRoot(GameObject& object) {
    std::erase_if(roots_, [&](auto& r) { return r.get() == &object; });
}

void Scene::ObjectAdded(GameObject& object) {
    if (live_) RefreshTree(object);
}

void Scene::ComponentAdded(Component& component) {
    if (live_) RefreshComponent(component);
}

void Scene::ComponentRemoved(Component& component) {
    // Only a component that was switched on gets OnDisable, and only one that was awoken gets
    // OnDestroy, in that order.
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    if (component.kind() == ComponentKind::Script)
        static_cast<Script&>(component).StopAllSequences();
    if (component.awoken_) component.OnDestroy();
}

void Scene::RefreshComponent(Component& c) {
    if (!live_ || !c.owner_) return;
    GameObject& o = *c.owner_;
    const bool active = !o.destroyed() && o.activeInHierarchy() && o.scene_ == this;
    if (IsPresentation(c.kind())) engine_->ListPresentation(c);
    if (active && !c.awoken_) {
        // Set before the call, so that a refresh caused from within Awake cannot run it a second
        // time.
        c.awoken_ = true;
        c.Awake();
    }
    // The enabled flag is read after Awake, so a component that clears it there gets no OnEnable.
    const bool shouldBeLive = active && c.enabled_;
    if (shouldBeLive && !c.live_) {
        c.live_ = true;
        c.OnEnable();
        if (c.kind() == ComponentKind::Script && !static_cast<Script&>(c).started())
            engine_->QueueStart(static_cast<Script&>(c));
    } else if (!shouldBeLive && c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // A script that is merely disabled on an active object keeps its sequences; only an inactive
    // object ends them.
    if (!active && c.kind() == ComponentKind::Script) static_cast<Script&>(c).StopAllSequences();
}

void Scene::RefreshTree(GameObject& root) {
    // Handlers may change the tree; walk a snapshot and skip what went away.
    std::vector<std::shared_ptr<Component>> components;
    root.ForEachInTree([&](GameObject& o) {
        components.insert(components.end(), o.components_.begin(), o.components_.end());
    });
    for (auto& c : components)
        if (c->owner_) RefreshComponent(*c);
}

void Scene::ChangeActivity(GameObject& root, const std::function<void()>& change) {
    // The change may drop the last owner, for instance while moving between parents, so this holds
    // the object until the refresh is done.
    std::shared_ptr<GameObject> keep = root.shared_from_this();
    change();
    if (live_) RefreshTree(root);
}

void Scene::GoLive() {
    live_ = true;
    // Awake may create objects and grow roots_, so the loop walks a copy; live_ is already set, so
    // those newcomers get their events from ObjectAdded.
    auto roots = roots_;
    for (auto& r : roots) RefreshTree(*r);
}

void Scene::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds <= 0) {
        destroyNow_.push_back(object.ref());
    } else {
        delayedDestroys_.push_back({object.ref(), engine_->time().scaledTime + delaySeconds});
    }
}

void Scene::DestroyDue(double now) {
    std::erase_if(delayedDestroys_, [&](const PendingDestroy& d) {
        if (!d.object) return true;
        // The tolerance absorbs rounding: a destroy set for 2.5 is already due at 2.4999995.
        if (now + 1e-6 < d.at) return false;
        destroyNow_.push_back(d.object);
        return true;
    });
}

void Scene::FlushDestroyed() {
    // Destroying can queue more destroys (from OnDestroy); go on until the queue is empty.
    while (!destroyNow_.empty()) {
        // Swapped out, because handlers that call Destroy append to destroyNow_ and would upset
        // the loop.
        std::vector<ObjectRef> batch;
        batch.swap(destroyNow_);
        for (auto& ref : batch) {
            GameObject* o = ref.get();
            // Skips an object queued twice, or one already marked along with its parent.
            if (!o || o->destroyed()) continue;
            std::shared_ptr<GameObject> keep = o->shared_from_this();
            // Marking first makes RefreshComponent see the components as inactive, so OnDisable
            // comes before OnDestroy.
            o->MarkDestroyedInTree();
            if (live_) {
                std::vector<std::shared_ptr<Component>> components;
                o->ForEachInTree([&](GameObject& x) {
                    components.insert(components.end(), x.components_.begin(), x.components_.end());
                });
                for (auto& c : components) {
                    RefreshComponent(*c);
                    if (c->awoken_) c->OnDestroy();
                }
            }
            o->DetachFromParent();
        }
    }
    for (auto& ref : withRemoved_)
        if (GameObject* o = ref.get()) o->DropRemovedComponents();
    withRemoved_.clear();
}

void Scene::NoteRemovedComponents(GameObject& object) {
    withRemoved_.push_back(object.ref());
}

void Scene::TearDown() {
    for (auto& r : roots_) destroyNow_.push_back(r->ref());
    delayedDestroys_.clear();
    // Flushed while live_ is still true, since otherwise the objects would go without OnDisable
    // and OnDestroy.
    FlushDestroyed();
    live_ = false;
    roots_.clear();
    templates_.clear();
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    auto roots = roots_;
    for (auto& r : roots) r->ForEachInTree(visit);
}

namespace {
GameObject* FindActive(GameObject& o, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!o.activeSelf()) return nullptr;
    if (o.name == name && !o.destroyed()) return &o;
    for (auto& child : o.children())
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view objectName) const {
    for (auto& r : roots_)
        if (GameObject* found = FindActive(*r, objectName)) return found;
    return nullptr;
}

}  // namespace platform
