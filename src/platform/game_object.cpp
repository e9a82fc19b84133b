/*
 * Keeps the tree of objects and their components, and works out world transforms from local ones.
 * Position, rotation and scale are stored relative to the parent and recomputed up the parent
 * chain on each read, so moving a parent moves its descendants with no update pass. Children are
 * held by shared pointers while the link to the parent is a plain pointer, so both sides must
 * change together. Objects in a scene report structural and activity changes to it; those without
 * one just change their own fields.
 */
#include "platform/game_object.hpp"

#include <algorithm>
#include <atomic>

#include "platform/scene.hpp"

namespace platform {
namespace {
// Starts at 1 and only counts up; a clone is built through the constructor too, so it gets an id
// of its own.
std::atomic<std::uint64_t> g_nextId{1};
}

GameObject::GameObject(std::string name_) : name(std::move(name_)), id_(g_nextId++) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    if (scene_) {
        // The flag is written inside the callback, so the scene has control both before and after
        // the change.
        scene_->ChangeActivity(*this, [&] { activeSelf_ = on; });
    } else {
        activeSelf_ = on;
    }
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    const Vec3 s = parent_->lossyScale();
    const Vec3 scaled{localPosition_.x * s.x, localPosition_.y * s.y, localPosition_.z * s.z};
    // With a parent at x 10, turned 180 degrees and scaled by 2, local x 1 becomes 2, then -2,
    // then world x 8.
    return parent_->position() + RotateZ(scaled, parent_->rotation());
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Undoes position() in reverse order: subtract, turn back, then divide by the scale.
    const Vec3 rel = RotateZ(world - parent_->position(), -parent_->rotation());
    const Vec3 s = parent_->lossyScale();
    // A parent scale of 0 has no inverse; 0 keeps infinities and NaN out of the transform.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    localPosition_ = {safeDiv(rel.x, s.x), safeDiv(rel.y, s.y), safeDiv(rel.z, s.z)};
}

float GameObject::rotation() const {
    // Angles are summed without wrapping: 350 under a parent at 20 reads 370.
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 GameObject::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void GameObject::Translate(Vec3 delta) {
    SetPosition(position() + RotateZ(delta, rotation()));
}

std::shared_ptr<GameObject> GameObject::DetachFromParent() {
    // Taken before the erase, since the parent's list may hold the last owner. The object must
    // already be owned by a shared pointer.
    std::shared_ptr<GameObject> self = shared_from_this();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
        parent_ = nullptr;
    } else if (scene_) {
        scene_->RemoveRoot(*this);
    }
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // an object cannot become its own descendant
    // Read before detaching, as these depend on the old parent chain.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    auto apply = [&] {
        std::shared_ptr<GameObject> self = DetachFromParent();
        if (newParent) {
            parent_ = newParent;
            newParent->children_.push_back(self);
            if (newParent->scene_ != scene_) SetSceneInTree(newParent->scene_);
        } else if (scene_) {
            scene_->AddRoot(self);
        }
        if (keepWorldPosition) {
            SetPosition(worldPos);
            SetRotation(worldRot);
            const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
            auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
            // World scale 3 under a parent scaled by 2 is stored as 1.5.
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                           safeDiv(worldScale.z, ps.z)};
        }
    };
    if (scene_) {
        scene_->ChangeActivity(*this, apply);
    } else {
        apply();
    }
}

GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_shared<GameObject>(std::move(childName));
    child->parent_ = this;
    child->SetSceneInTree(scene_);
    children_.push_back(child);
    if (scene_) scene_->ObjectAdded(*child);
    return *child;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    component->kind_ = ClassifyComponent(*component);
    // Owner, kind and attached flag are set before the scene hears of the component.
    component->attached_ = true;
    components_.push_back(component);
    if (scene_) scene_->ComponentAdded(*component);
}

void GameObject::Remove(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Keeps the component alive past the erase, so the caller's reference stays valid.
    std::shared_ptr<Component> keep = *it;
    components_.erase(it);
    keep->attached_ = false;
    if (!scene_) return;  // a template's part: nothing runs, so nothing needs it any more
    scene_->ComponentRemoved(*keep);
    // Kept until the frame ends, as a handler may still be running in it.
    if (removed_.empty()) scene_->NoteRemovedComponents(*this);
    // Pushed after the emptiness test, so several removals before the list is dropped notify the
    // scene once.
    removed_.push_back(std::move(keep));
}

void GameObject::DropRemovedComponents() {
    removed_.clear();
}

std::shared_ptr<GameObject> GameObject::CloneTree() const {
    auto copy = std::make_shared<GameObject>(name);
    copy->tag = tag;
    copy->activeSelf_ = activeSelf_;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    for (auto& c : components_) {
        auto cc = c->Clone();
        cc->owner_ = copy.get();
        // Copies the kind already worked out by Attach instead of classifying again.
        cc->kind_ = c->kind_;
        cc->attached_ = true;
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : children_) {
        auto cc = child->CloneTree();
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    // Children may change while visiting: walk a copy.
    auto kids = children_;
    // The copied list holds shared pointers, so a child detached during the walk stays alive and
    // is still visited.
    for (auto& child : kids) child->ForEachInTree(visit);
}

void GameObject::SetSceneInTree(Scene* scene) {
    // Changes pointers only; telling the scene is left to the callers.
    scene_ = scene;
    for (auto& child : children_) child->SetSceneInTree(scene);
}

void GameObject::MarkDestroyedInTree() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyedInTree();
}

}  // namespace platform
