#include "platform/physics_2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"

// One Box2D body with one box fixture per collider, found again at every step through the
// collider's physicsId. Before a step the bodies are brought in line with the objects: made,
// reshaped, switched on or off, placed, and destroyed once their collider is gone. During the
// step a listener only notes which colliders began to touch; after it the falling objects follow
// their bodies and the notes become contacts. Box2D never sees a game object, and nothing is
// made or destroyed inside a Box2D callback.
//
// A box whose size, offset, scale or trigger flag changed is reshaped in place rather than
// rebuilt: a new fixture would lose its contacts, and a bag that wobbles (a scale tween) would
// report the good lying in it again at every step.

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;
// Box2D cannot weigh a box without area; a box thinner than this (an object scaled down to
// nothing) touches nothing.
constexpr float kMinHalfExtent = 0.001f;

// Process-wide, so that a collider seen by another engine never shares a number with ours.
std::atomic<std::uint64_t> g_nextPhysicsId{1};

// The box as the body holds it: half extents and centre in the body's frame, scale applied.
struct BoxShape {
    float halfX = 0, halfY = 0, centerX = 0, centerY = 0;
    bool sensor = false;

    bool hasArea() const { return halfX >= kMinHalfExtent && halfY >= kMinHalfExtent; }
    bool operator==(const BoxShape&) const = default;
};

struct Pose {
    float x = 0, y = 0, degrees = 0;
    bool operator==(const Pose&) const = default;
};

// How a body moves; the header says why each box gets the one it gets.
enum class Motion { Falls, PlacedSensor, PlacedSolid };

struct BodyRecord {
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;  // made once the box first has an area
    Ref<BoxCollider2D> collider;
    BoxShape built;
    std::optional<Motion> motion;
    // For a falling body: where the last step left its object. An object found elsewhere was
    // moved by a script, and the body jumps there.
    std::optional<Pose> leftAt;
    // For a placed body: where it was last put. A box whose object did not move stays put and
    // may fall asleep; moving it wakes it, so it reports what it touches.
    std::optional<Pose> placedAt;
    long seenAtStep = 0;
};

BoxShape ShapeOf(const BoxCollider2D& box, const GameObject& object) {
    const Vec3 scale = object.lossyScale();
    return {std::abs(box.size.x * scale.x) / 2, std::abs(box.size.y * scale.y) / 2,
            box.offset.x * scale.x, box.offset.y * scale.y, box.isTrigger};
}

Pose PoseOf(const GameObject& object) {
    const Vec3 p = object.position();
    return {p.x, p.y, object.rotation()};
}

Motion MotionOf(const BoxCollider2D& box, const GameObject& object) {
    const auto* rigid = object.Get<RigidBody2D>();
    if (rigid && rigid->enabled() && !rigid->isKinematic) return Motion::Falls;
    return box.isTrigger ? Motion::PlacedSensor : Motion::PlacedSolid;
}

void SetPose(b2Body& body, Pose pose) {
    body.SetTransform({pose.x, pose.y}, pose.degrees * kRadiansPerDegree);
}

void MakeFixture(BodyRecord& record, const BoxShape& shape, std::uint64_t id) {
    b2PolygonShape polygon;
    polygon.SetAsBox(shape.halfX, shape.halfY, {shape.centerX, shape.centerY}, 0);
    b2FixtureDef def;
    def.shape = &polygon;
    def.density = 1;
    def.friction = 0.6f;
    def.isSensor = shape.sensor;
    def.userData.pointer = static_cast<std::uintptr_t>(id);
    record.fixture = record.body->CreateFixture(&def);
}

void ReshapeFixture(BodyRecord& record, const BoxShape& shape) {
    auto* polygon = static_cast<b2PolygonShape*>(record.fixture->GetShape());
    polygon->SetAsBox(shape.halfX, shape.halfY, {shape.centerX, shape.centerY}, 0);
    record.fixture->SetSensor(shape.sensor);
    record.body->ResetMassData();
    // Moving the body to where it is refreshes the fixture's extent in the broad phase; awake,
    // it reports what the new shape touches.
    record.body->SetTransform(record.body->GetPosition(), record.body->GetAngle());
    record.body->SetAwake(true);
}

void FitFixture(BodyRecord& record, const BoxShape& shape, std::uint64_t id) {
    if (record.fixture && record.built == shape) return;
    if (record.fixture)
        ReshapeFixture(record, shape);
    else
        MakeFixture(record, shape, id);
    record.built = shape;
}

void ApplyMotion(BodyRecord& record, Motion motion, const GameObject& object) {
    b2Body& body = *record.body;
    if (motion != record.motion) {
        body.SetType(motion == Motion::PlacedSolid ? b2_kinematicBody : b2_dynamicBody);
        body.SetSleepingAllowed(true);
        body.SetGravityScale(0);
        body.SetAwake(true);
        record.motion = motion;
        record.leftAt.reset();
        record.placedAt.reset();
    }
    const Pose pose = PoseOf(object);
    if (motion == Motion::Falls) {
        // A body asleep notices neither new gravity nor a jump: wake it for both.
        const float gravityScale = object.Get<RigidBody2D>()->gravityScale;
        if (body.GetGravityScale() != gravityScale) {
            body.SetGravityScale(gravityScale);
            body.SetAwake(true);
        }
        if (record.leftAt != pose) {
            SetPose(body, pose);
            body.SetAwake(true);
        }
        return;
    }
    // A placed box that did not move is left alone: no broad-phase update, and once it has
    // rested a moment, no simulation. A sleeping pair reports no contact, so a moved box wakes.
    if (record.placedAt == pose) return;
    SetPose(body, pose);
    body.SetLinearVelocity({0, 0});
    body.SetAngularVelocity(0);
    body.SetAwake(true);
    record.placedAt = pose;
}

// Notes the colliders of every contact that begins with a trigger in it; nothing else happens
// inside the step.
class TriggerNotes : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;
        pairs.emplace_back(a->GetUserData().pointer, b->GetUserData().pointer);
    }

    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
};

// The boxes of one object never touch each other (each body carries its object's id).
class SkipSameObject : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->GetBody()->GetUserData().pointer == b->GetBody()->GetUserData().pointer)
            return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

}  // namespace

struct Physics2D::Impl {
    TriggerNotes notes;
    SkipSameObject filter;
    std::unique_ptr<b2World> world;
    std::unordered_map<std::uint64_t, BodyRecord> bodies;
    long step = 0;

    Impl() { NewWorld(); }

    void NewWorld() {
        bodies.clear();
        world = std::make_unique<b2World>(b2Vec2{0, 0});
        world->SetContactListener(&notes);
        world->SetContactFilter(&filter);
    }

    // Only the active objects are visited; the bodies of switched-off ones are switched off.
    void SyncBodies(const Engine& engine) {
        ++step;
        engine.ForEachActiveObject([&](GameObject& object) {
            for (const auto& c : object.components())
                if (c->kind() == ComponentKind::BoxCollider2D)
                    SyncCollider(static_cast<BoxCollider2D&>(*c), object);
        });
        SettleUnseenBodies();
    }

    void SyncCollider(BoxCollider2D& box, const GameObject& object) {
        BodyRecord& record = RecordFor(box, object);
        record.seenAtStep = step;
        const BoxShape shape = ShapeOf(box, object);
        if (!box.enabled() || !shape.hasArea()) {
            record.body->SetEnabled(false);
            return;
        }
        FitFixture(record, shape, box.physicsId);
        ApplyMotion(record, MotionOf(box, object), object);
        if (!record.body->IsEnabled()) {
            record.body->SetEnabled(true);
            // Back in the world: awake, it reports what it touches there.
            record.body->SetAwake(true);
        }
    }

    BodyRecord& RecordFor(BoxCollider2D& box, const GameObject& object) {
        if (box.physicsId == 0) box.physicsId = g_nextPhysicsId++;
        auto [it, isNew] = bodies.try_emplace(box.physicsId);
        BodyRecord& record = it->second;
        if (isNew) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.fixedRotation = true;
            def.enabled = false;
            def.userData.pointer = static_cast<std::uintptr_t>(object.id());
            record.body = world->CreateBody(&def);
            record.collider = std::static_pointer_cast<BoxCollider2D>(box.shared_from_this());
        }
        return record;
    }

    // A box not seen in this step is on a switched-off object (its body is switched off and
    // kept, with its contacts' history) or gone (its body is destroyed).
    void SettleUnseenBodies() {
        for (auto it = bodies.begin(); it != bodies.end();) {
            BodyRecord& record = it->second;
            if (record.seenAtStep == step) {
                ++it;
            } else if (StillInAScene(record.collider.get())) {
                record.body->SetEnabled(false);
                ++it;
            } else {
                world->DestroyBody(record.body);
                it = bodies.erase(it);
            }
        }
    }

    static bool StillInAScene(const BoxCollider2D* box) {
        if (!box || !box->attachedToObject()) return false;
        const GameObject& object = box->gameObject();
        return !object.destroyed() && object.scene() != nullptr;
    }

    void MoveFallingObjects() {
        for (auto& [id, record] : bodies) {
            BoxCollider2D* box = record.collider.get();
            if (!box || record.motion != Motion::Falls || !record.body->IsEnabled()) continue;
            GameObject& object = box->gameObject();
            const b2Vec2 p = record.body->GetPosition();
            object.SetPosition({p.x, p.y, object.position().z});
            object.SetRotation(record.body->GetAngle() / kRadiansPerDegree);
            record.leftAt = PoseOf(object);
        }
    }

    ObjectRef ObjectOf(std::uint64_t id) const {
        auto it = bodies.find(id);
        if (it == bodies.end()) return {};
        BoxCollider2D* box = it->second.collider.get();
        return box ? box->gameObject().ref() : ObjectRef{};
    }

    std::vector<Contact> TakeContacts() {
        std::vector<Contact> contacts;
        std::set<std::pair<std::uint64_t, std::uint64_t>> reported;
        for (auto [a, b] : notes.pairs) {
            if (!reported.insert(std::minmax(a, b)).second) continue;
            ObjectRef objectA = ObjectOf(a), objectB = ObjectOf(b);
            if (objectA && objectB) contacts.push_back({objectA, objectB});
        }
        notes.pairs.clear();
        return contacts;
    }
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;

std::vector<Physics2D::Contact> Physics2D::Step(Engine& engine, float dt) {
    impl_->SyncBodies(engine);
    // Paused: nothing moves and no contact begins. Boxes that still touch when time runs again
    // report then.
    if (dt <= 0) return {};
    impl_->world->SetGravity({gravity.x, gravity.y});
    impl_->notes.pairs.clear();
    impl_->world->Step(dt, kVelocityIterations, kPositionIterations);
    impl_->MoveFallingObjects();
    return impl_->TakeContacts();
}

void Physics2D::Clear() {
    impl_->NewWorld();
}

int Physics2D::bodyCount() const {
    return impl_->world->GetBodyCount();
}

int Physics2D::awakeBodyCount() const {
    int awake = 0;
    for (const b2Body* b = impl_->world->GetBodyList(); b; b = b->GetNext())
        awake += b->IsEnabled() && b->IsAwake() && b->GetType() != b2_staticBody;
    return awake;
}

}  // namespace platform
