/*
 * Drives the engine's 2D physics with small scenes of boxes and checks which trigger contacts are
 * reported, where bodies end up and how many exist or are awake. The boxes carry a script that
 * logs the objects they touched; a test loads a scene, runs frames, changes something, runs frames
 * again and reads the logs. Several tests first let the boxes fall asleep, since a change then has
 * to reach a body that is no longer simulated.
 */
#include "platform/physics_2d.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/script.hpp"
#include "support/engine_fixture.hpp"

using namespace platform;

namespace {

using Names = std::vector<std::string>;
using support::PrintTo;

// Writes down the name of every object it hears a trigger contact with.
class TouchLog : public Cloneable<TouchLog, Script> {
public:
    void OnTriggerEnter2D(GameObject& other) override { touched.push_back(other.name); }
    const char* TypeName() const override { return "TouchLog"; }
    // In the order heard and with repeats, so a second arrival of the same object shows as a
    // second entry.
    Names touched;
};

// Follows the pointer while dragged, as the goods on the counter do.
class FollowPointer : public Cloneable<FollowPointer, Script> {
public:
    // Puts the object under the pointer in world space but keeps its own z, so that dragging does
    // not change its depth. A main camera has to exist for the conversion.
    void OnPointerDrag() override {
        Engine& e = engine();
        const Vec3 world = e.mainCamera()->ScreenToWorld(e.pointer().screenPosition(),
                                                         e.screenWidth(), e.screenHeight());
        gameObject().SetPosition({world.x, world.y, gameObject().position().z});
    }
    const char* TypeName() const override { return "FollowPointer"; }
};

// Trigger and solid boxes alike get the log, because the tests check both sides of a contact.
GameObject& AddBox(GameObject& object, bool trigger, Vec2 size = {1, 1}) {
    object.Add<BoxCollider2D>(size, trigger);
    object.Add<TouchLog>();
    return object;
}

GameObject& AddBox(Scene& scene, std::string name, Vec2 at, bool trigger, Vec2 size = {1, 1}) {
    GameObject& object = scene.Create(std::move(name));
    object.SetLocalPosition(at);
    return AddBox(object, trigger, size);
}

GameObject& AddCrate(Scene& scene, std::string name, Vec3 at) {
    GameObject& crate = AddBox(scene, std::move(name), {at.x, at.y}, false);
    // AddBox took only x and y, so the position is set again to bring in z.
    crate.SetLocalPosition(at);
    crate.Add<RigidBody2D>();
    return crate;
}

class PhysicsTest : public EngineTest {
protected:
    const Names& Touched(const std::string& name) { return Object(name).Get<TouchLog>()->touched; }

    // Presses at the first point and drags through the others, a few pointer moves (one a
    // frame) between each two; the pointer stays down.
    void DragThrough(const std::vector<Vec2>& points, int movesPerLeg = 8) {
        engine.pointer().Press(points.front());
        engine.Frame(kFrame);
        for (size_t leg = 1; leg < points.size(); ++leg) {
            const Vec2 from = points[leg - 1], to = points[leg];
            for (int i = 1; i <= movesPerLeg; ++i) {
                // Runs from 1/8 to 8/8 with the default count, so the last move of a leg lands on
                // its end point. The cast is needed: as integers, i / movesPerLeg would be 0 until
                // the last step.
                const float t = static_cast<float>(i) / movesPerLeg;
                engine.pointer().Move({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
                engine.Frame(kFrame);
            }
        }
    }
};

// At least one side is a trigger in each case; two solid boxes without rigid bodies report
// nothing, as QuietPair checks.
struct DragCase {
    const char* name;
    bool draggedIsTrigger;
    bool restingIsTrigger;
};

class DragOntoRestingBox : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragOntoRestingBox, ReportsOneContactToBothObjects) {
    const DragCase& c = GetParam();
    Load([&](Scene& s) {
        AddBox(s, "Dragged", {-4, 0}, c.draggedIsTrigger).Add<FollowPointer>();
        AddBox(s, "Resting", {3, 0}, c.restingIsTrigger);
    });
    // Longer than Box2D waits before it puts a body at rest to sleep.
    RunFrames(90);
    // Eight moves cover 7 units, 0.875 each. The 1 x 1 boxes overlap once their centres are less
    // than 1 apart in x, so first at 2.125 and still at 3. The logs must hold one entry all the
    // same: staying in contact is not a new arrival.
    DragThrough({{-4, 0}, {3, 0.2f}});
    RunFrames(30);

    EXPECT_NEAR(Object("Dragged").position().x, 3, 1e-3);
    EXPECT_EQ(Touched("Dragged"), Names{"Resting"});
    EXPECT_EQ(Touched("Resting"), Names{"Dragged"});
}

INSTANTIATE_TEST_SUITE_P(Physics, DragOntoRestingBox,
                         ::testing::Values(DragCase{"SolidOntoTrigger", false, true},
                                           DragCase{"TriggerOntoSolid", true, false},
                                           DragCase{"TriggerOntoTrigger", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ABoxDraggedOffAndBackOntoATriggerReportsEachArrival) {
    Load([](Scene& s) {
        AddBox(s, "Good", {-4, 0}, false).Add<FollowPointer>();
        AddBox(s, "Bag", {2, 0}, true);
    });
    // The box arrives at 2, goes back to -1, which is 3 units away and clear of the bag, and
    // arrives again. Leaving has to end the contact, or the second arrival would not count.
    DragThrough({{-4, 0}, {2, 0}, {-1, 0}, {2, 0}});
    EXPECT_EQ(Touched("Bag"), (Names{"Good", "Good"}));
}

struct SwitchCase {
    const char* name;
    // Each gets the trigger, a child of an object named "Holder".
    std::function<void(GameObject&)> switchOff;
    std::function<void(GameObject&)> switchOn;
};

class TriggerSwitchedOnOverABox : public PhysicsTest,
                                  public ::testing::WithParamInterface<SwitchCase> {};

// The centres are 0.3 apart, so the two 1 x 1 boxes would overlap from the start. The trigger is
// switched off while the scene is built, before a frame has run, so the contact can come only from
// switching it on: neither box moves.
TEST_P(TriggerSwitchedOnOverABox, ReportsTheBoxAtTheNextFrame) {
    const SwitchCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& trigger = AddBox(s.Create("Holder").AddChild("Trigger"), true);
        AddBox(s, "Box", {0.3f, 0}, false);
        c.switchOff(trigger);
    });
    RunFrames(90);  // long enough for the box at rest to fall asleep
    EXPECT_TRUE(Touched("Trigger").empty());

    c.switchOn(Object("Trigger"));
    engine.Frame(kFrame);
    EXPECT_EQ(Touched("Trigger"), Names{"Box"});
    EXPECT_EQ(Touched("Box"), Names{"Trigger"});

    RunFrames(30);
    // The overlap has lasted 30 more frames and must not have been reported again.
    EXPECT_EQ(Touched("Trigger").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerSwitchedOnOverABox,
    ::testing::Values(SwitchCase{"ColliderEnabled",
                                 [](GameObject& t) { t.Get<BoxCollider2D>()->SetEnabled(false); },
                                 [](GameObject& t) { t.Get<BoxCollider2D>()->SetEnabled(true); }},
                      SwitchCase{"ObjectActivated", [](GameObject& t) { t.SetActive(false); },
                                 [](GameObject& t) { t.SetActive(true); }},
                      SwitchCase{"ParentActivated",
                                 [](GameObject& t) { t.parent()->SetActive(false); },
                                 [](GameObject& t) { t.parent()->SetActive(true); }},
                      SwitchCase{"GrownFromNothing",
                                 [](GameObject& t) {
                                     // With x and y scaled to 0 the trigger has no area to overlap
                                     // with, although object and collider are both on.
                                     t.parent()->SetLocalScale({0, 0, 1});
                                 },
                                 [](GameObject& t) {
                                     t.parent()->SetLocalScale({1, 1, 1});
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
    const char* name;
    std::function<void(Scene&)> build;
};

class QuietPair : public PhysicsTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietPair, ReportsNothing) {
    Load(GetParam().build);
    RunFrames(120);
    engine.ForEachObject([](GameObject& o) {
        if (auto* log = o.Get<TouchLog>()) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty log.
            EXPECT_TRUE(log->touched.empty()) << o.name << " touched " << log->touched.front();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Physics, QuietPair,
    ::testing::Values(
        QuietCase{"TwoSolidBoxesWithoutRigidBodies",
                  [](Scene& s) {
                      AddBox(s, "A", {0, 0}, false);
                      AddBox(s, "B", {0.3f, 0}, false);
                  }},
        QuietCase{"CrateLandingOnASolidFloor",
                  [](Scene& s) {
                      // The crate does meet the floor, coming to rest on its top at 0.5; a solid
                      // contact is not a trigger contact.
                      AddBox(s, "Floor", {0, 0}, false, {10, 1});
                      AddCrate(s, "Crate", {0, 2});
                  }},
        QuietCase{"DisabledTriggerOverASolidBox",
                  [](Scene& s) {
                      AddBox(s, "Trigger", {0, 0}, true).Get<BoxCollider2D>()->SetEnabled(false);
                      AddBox(s, "Box", {0.3f, 0}, false);
                  }},
        QuietCase{"TriggerApartFromABox",
                  [](Scene& s) {
                      // Centres 1.2 apart with half widths of 0.5 each leave a gap of 0.2.
                      AddBox(s, "Trigger", {0, 0}, true);
                      AddBox(s, "Box", {1.2f, 0}, false);
                  }},
        QuietCase{"TriggerAndSolidBoxOfOneObject",
                  [](Scene& s) {
                      // An object does not hear of itself through its own two colliders.
                      AddBox(s, "Both", {0, 0}, true).Add<BoxCollider2D>();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    // Shapes the trigger "Shape", a child of "Holder", both at the origin.
    std::function<void(GameObject& holder, GameObject& shape)> arrange;
    Vec2 probeAt;  // a solid box of 0.5 x 0.5
    bool touches;
};

class TriggerPlacement : public PhysicsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TriggerPlacement, FollowsTheObjectsSizeOffsetScaleAndRotation) {
    const PlacementCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& holder = s.Create("Holder");
        // The box is added before arrange runs, because arrange looks up the collider to change
        // it. Left unchanged, the trigger covers -0.5 to 0.5 on both axes.
        c.arrange(holder, AddBox(holder.AddChild("Shape"), true));
        AddBox(s, "Probe", c.probeAt, false, {0.5f, 0.5f});
    });
    RunFrames(2);
    EXPECT_EQ(Touched("Probe").size(), c.touches ? 1u : 0u);
}

void Offset(GameObject& shape, Vec2 offset) {
    shape.Get<BoxCollider2D>()->offset = offset;
}
void MakeThin(GameObject& shape) {
    // A bar that reaches 2 units to each side but only 0.1 up and down, so its angle decides
    // whether a probe off the axis is hit. Unturned, it passes under the probe at (1.3, 0.75),
    // whose lower edge is at y = 0.5.
    shape.Get<BoxCollider2D>()->size = {4, 0.2f};
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerPlacement,
                         ::testing::Values(PlacementCase{"OffsetMovesTheBox",
                                                         [](auto&, auto& s) {
                                                             // The trigger now spans 1.5 to 2.5 in x, around the
                                                             // probe's 1.75 to 2.25.
                                                             Offset(s, {2, 0});
                                                         },
                                                         {2, 0},
                                                         true},
                                           PlacementCase{"OffsetLeavesTheCentreFree",
                                                         [](auto&, auto& s) {
                                                             Offset(s, {2, 0});
                                                         },
                                                         {0, 0},
                                                         false},
                                           PlacementCase{"MirroredScaleMirrorsTheOffset",
                                                         [](auto&, auto& s) {
                                                             Offset(s, {2, 0});
                                                             // The scale applies to the offset too, so 2 x -1
                                                             // puts the box at -2.
                                                             s.SetLocalScale({-1, 1, 1});
                                                         },
                                                         {-2, 0},
                                                         true},
                                           PlacementCase{"ParentScaleGrowsTheBox",
                                                         [](auto& h, auto&) {
                                                             // The box grows to span -1.5 to 1.5 and reaches the
                                                             // probe, whose near edge is at 1.35; unscaled it
                                                             // would end at 0.5.
                                                             h.SetLocalScale({3, 3, 1});
                                                         },
                                                         {1.6f, 0},
                                                         true},
                                           PlacementCase{"UnturnedThinBoxMissesTheDiagonal",
                                                         [](auto&, auto& s) { MakeThin(s); },
                                                         {1.3f, 0.75f},
                                                         false},
                                           PlacementCase{"RotationInDegreesTurnsTheBox",
                                                         [](auto&, auto& s) {
                                                             MakeThin(s);
                                                             // At 30 degrees the bar's axis runs through (1.3,
                                                             // 0.75), 1.5 units out and so within its reach of 2.
                                                             // Taken as radians, 30 would be about 279 degrees,
                                                             // and the bar would stand almost upright and miss
                                                             // the probe.
                                                             s.SetLocalRotation(30);
                                                         },
                                                         {1.3f, 0.75f},
                                                         true},
                                           PlacementCase{"ParentRotationTurnsTheBox",
                                                         [](auto& h, auto& s) {
                                                             MakeThin(s);
                                                             // The same turn, this time inherited: the shape's
                                                             // own rotation stays as it was.
                                                             h.SetLocalRotation(30);
                                                         },
                                                         {1.3f, 0.75f},
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ATriggerThatGrowsOntoABoxReportsItOnceHoweverItWobbles) {
    Load([](Scene& s) {
        AddBox(s, "Bag", {0, 0}, true);
        AddBox(s, "Good", {1.5f, 0}, false);
    });
    RunFrames(90);  // both at rest, and asleep
    EXPECT_TRUE(Touched("Bag").empty());

    // Half of 2.5 is 1.25, past the good's near edge at 1.
    Object("Bag").SetLocalScale({2.5f, 2.5f, 1});
    engine.Frame(kFrame);
    EXPECT_EQ(Touched("Bag"), Names{"Good"});

    // A wobble that never lets go of the good.
    for (int i = 0; i < 60; ++i) {
        // Stays between 2.3 and 2.7, so the bag's edge lies between 1.15 and 1.35 and the overlap
        // never ends. If a change of size counted as a new arrival, the log would grow.
        const float s = 2.5f + 0.2f * std::sin(i * 0.7f);
        Object("Bag").SetLocalScale({s, s, 1});
        engine.Frame(kFrame);
    }
    EXPECT_EQ(Touched("Bag"), Names{"Good"});
}

struct CrateCase {
    const char* name;
    std::function<void(RigidBody2D&)> adjust;
    float expectedY;
};

class CrateAboveAFloor : public PhysicsTest, public ::testing::WithParamInterface<CrateCase> {};

TEST_P(CrateAboveAFloor, EndsWhereItsRigidBodyTakesIt) {
    Load([&](Scene& s) {
        AddBox(s, "Floor", {0, 0}, false, {10, 1});
        GetParam().adjust(*AddCrate(s, "Crate", {0.5f, 4, 2}).Get<RigidBody2D>());
    });
    RunFrames(180);
    const Vec3 p = Object("Crate").position();
    // For the falling crate, 1.0 is the floor's top at 0.5 plus half the crate's height; the
    // tolerance leaves room for how the contact settles.
    EXPECT_NEAR(p.y, GetParam().expectedY, 0.03);
    EXPECT_NEAR(p.x, 0.5f, 1e-3);
    // The simulation works in x and y alone, so z has to come through untouched.
    EXPECT_EQ(p.z, 2);
    EXPECT_EQ(Object("Crate").rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, CrateAboveAFloor,
    ::testing::Values(
        CrateCase{"FallsOntoTheFloor", [](RigidBody2D&) {}, 1.0f},
        CrateCase{"WithoutGravityStays", [](RigidBody2D& r) { r.gravityScale = 0; }, 4.0f},
        CrateCase{"DisabledStays", [](RigidBody2D& r) { r.SetEnabled(false); }, 4.0f},
        CrateCase{"KinematicStays", [](RigidBody2D& r) { r.isKinematic = true; }, 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ACrateMovedByAScriptFallsFromWhereItWasPut) {
    Load([](Scene& s) {
        AddBox(s, "Floor", {0, 0}, false, {10, 1});
        AddCrate(s, "Crate", {0, 2});
    });
    RunFrames(120);
    GameObject& crate = Object("Crate");
    ASSERT_NEAR(crate.position().y, 1.0f, 0.03);

    // The crate has come to rest when it is moved. One frame later it must be just below 3: above
    // 2.9 shows that the body took the new place, below 3.0 that it is falling again.
    crate.SetPosition({-2, 3, 0});
    engine.Frame(kFrame);
    EXPECT_NEAR(crate.position().x, -2, 1e-3);
    EXPECT_GT(crate.position().y, 2.9f);
    EXPECT_LT(crate.position().y, 3.0f);

    RunFrames(120);
    EXPECT_NEAR(crate.position().x, -2, 1e-3);
    EXPECT_NEAR(crate.position().y, 1.0f, 0.03);
}

TEST_F(PhysicsTest, ACrateWhoseGravityIsSwitchedOnAfterItFellAsleepFalls) {
    Load([](Scene& s) {
        AddBox(s, "Floor", {0, 0}, false, {10, 1});
        AddCrate(s, "Crate", {0, 3}).Get<RigidBody2D>()->gravityScale = 0;
    });
    // Floating untouched, it falls asleep.
    RunFrames(90);
    GameObject& crate = Object("Crate");
    ASSERT_EQ(crate.position().y, 3);

    // A sleeping body is not simulated, so the new value has to wake the crate; otherwise it would
    // stay at 3.
    crate.Get<RigidBody2D>()->gravityScale = 1;
    RunFrames(120);
    EXPECT_NEAR(crate.position().y, 1.0f, 0.03);
}

struct RemovalCase {
    const char* name;
    std::function<void(Scene&, GameObject& box)> remove;
};

class BoxTakenAway : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(BoxTakenAway, LosesItsBody) {
    Load([](Scene& s) {
        AddBox(s.Create("Holder").AddChild("Gone"), true);
        AddBox(s, "Stays", {3, 0}, false);
    });
    engine.Frame(kFrame);
    // Holder has no collider and so no body: the two are Gone and Stays.
    ASSERT_EQ(engine.physics().bodyCount(), 2);

    // Removing only the collider leaves the object in the scene, yet its body has to go just as
    // when the object or its parent is destroyed.
    GetParam().remove(engine.scene(), Object("Gone"));
    RunFrames(2);
    EXPECT_EQ(engine.physics().bodyCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BoxTakenAway,
    ::testing::Values(
        RemovalCase{"ObjectDestroyed", [](Scene& s, GameObject& o) { s.Destroy(o); }},
        RemovalCase{"ParentDestroyed", [](Scene& s, GameObject& o) { s.Destroy(*o.parent()); }},
        RemovalCase{"ColliderRemoved", [](Scene&, GameObject& o) { o.Remove<BoxCollider2D>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ASceneChangeClearsBodiesAndAKeptTriggerStillReports) {
    Load([](Scene& s) {
        AddBox(s, "Kept", {0, 0}, true);
        AddBox(s, "Left", {3, 0}, false);
    });
    engine.KeepAcrossLoads(Object("Kept"));
    engine.Frame(kFrame);
    ASSERT_EQ(engine.physics().bodyCount(), 2);

    // The load itself drops the bodies, the kept object's included. The next frame makes two
    // again, for Kept and Visitor.
    Load([](Scene& s) { AddBox(s, "Visitor", {-3, 0}, false); }, "Next");
    EXPECT_EQ(engine.physics().bodyCount(), 0);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.physics().bodyCount(), 2);

    // Puts Kept onto Visitor: the body made after the load must still report to the kept object's
    // script.
    Object("Kept").SetPosition({-3, 0, 0});
    engine.Frame(kFrame);
    EXPECT_EQ(Touched("Kept"), Names{"Visitor"});
}

TEST_F(PhysicsTest, ACopiedTriggerGetsABodyOfItsOwn) {
    Load([](Scene& s) {
        AddBox(s, "Bag", {0, 0}, true);
        AddBox(s, "Good", {5, 0}, false);
    });
    engine.Frame(kFrame);
    // The copy is placed on the good, 5 units from the original. Bag has touched nothing so far,
    // so an entry in the copy's log can come only from the copy's own contact. The three bodies
    // are Bag, Good and the copy.
    GameObject& copy = engine.scene().Instantiate(Object("Bag"), {5, 0, 0}, 0);
    engine.Frame(kFrame);

    EXPECT_EQ(engine.physics().bodyCount(), 3);
    EXPECT_EQ(copy.Get<TouchLog>()->touched, Names{"Good"});
    EXPECT_TRUE(Object("Bag").Get<TouchLog>()->touched.empty());
}

TEST_F(PhysicsTest, WhilePausedNothingMovesOrReportsAndTheContactComesWhenTimeRuns) {
    Load([](Scene& s) {
        AddBox(s, "Good", {-4, 0}, false).Add<FollowPointer>();
        AddBox(s, "Bag", {3, 0}, true);
        AddCrate(s, "Crate", {6, 3});
    });
    RunFrames(10);
    // There is no floor in this scene, so the crate is still falling and a simulated step would
    // change its height.
    const float crateY = Object("Crate").position().y;

    engine.SetTimeScale(0);
    // The drag still moves the good while time stands still, but the overlap stays unreported. One
    // frame after the time scale is back at 1, both sides hear of it.
    DragThrough({{-4, 0}, {3, 0}});
    RunFrames(30);
    EXPECT_TRUE(Touched("Bag").empty());
    EXPECT_EQ(Object("Crate").position().y, crateY);

    engine.SetTimeScale(1);
    engine.Frame(kFrame);
    EXPECT_EQ(Touched("Bag"), Names{"Good"});
    EXPECT_EQ(Touched("Good"), Names{"Bag"});
    EXPECT_LT(Object("Crate").position().y, crateY);
}

// Boxes at rest are left alone: only what moves is simulated.
TEST_F(PhysicsTest, BoxesAtRestFallAsleepWhileAMovingOneStaysAwake) {
    Load([](Scene& s) {
        // Placed 2 units apart at x = -6, -4, -2 and 0, the boxes do not touch. i % 2 makes every
        // other one a trigger, so both kinds have to fall asleep.
        for (int i = 0; i < 4; ++i)
            AddBox(s, "Still " + std::to_string(i), {-6.f + 2 * i, 3}, i % 2);
        AddBox(s, "Sliding", {0, -3}, true);
    });
    RunFrames(2);
    EXPECT_EQ(engine.physics().awakeBodyCount(), 5);
    for (int i = 0; i < 90; ++i) {
        // Only 0.01 a frame, set as a position and without a rigid body: even so slow a move has
        // to keep the box awake.
        Object("Sliding").SetLocalPosition({0.01f * i, -3, 0});
        engine.Frame(kFrame);
    }
    EXPECT_EQ(engine.physics().awakeBodyCount(), 1);
}

struct ArrivalCase {
    const char* name;
    // The resting box gets the opposite, so there is exactly one trigger in each pair.
    bool movingIsTrigger;
    // Brings "Moving" (a child of "Holder") onto the resting box at (3, 0).
    std::function<void(GameObject& moving)> bring;
};

class ArrivalAtABoxAtRest : public PhysicsTest,
                            public ::testing::WithParamInterface<ArrivalCase> {};

// However a box comes onto one that fell asleep long ago, both hear of it once.
TEST_P(ArrivalAtABoxAtRest, ReportsOnceToBoth) {
    const ArrivalCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& holder = s.Create("Holder");
        holder.SetLocalPosition({-4, 0, 0});
        AddBox(holder.AddChild("Moving"), c.movingIsTrigger);
        AddBox(s, "Resting", {3, 0}, !c.movingIsTrigger);
    });
    RunFrames(90);
    // The test is about waking a sleeping box, so it stops here if one is still awake.
    ASSERT_EQ(engine.physics().awakeBodyCount(), 0);
    c.bring(Object("Moving"));
    RunFrames(30);
    EXPECT_EQ(Touched("Resting"), Names{"Moving"});
    EXPECT_EQ(Touched("Moving"), Names{"Resting"});
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ArrivalAtABoxAtRest,
    ::testing::Values(ArrivalCase{"PutThereByAScript", false,
                                  [](GameObject& m) {
                                      m.SetPosition({3.2f, 0, 0});
                                  }},
                      ArrivalCase{"CarriedByItsParent", true,
                                  [](GameObject& m) {
                                      // The box's own local position stays as it is; only the
                                      // holder moves, and that has to reach the physics too.
                                      m.parent()->SetLocalPosition({3.2f, 0, 0});
                                  }},
                      ArrivalCase{
                          "SlidByATween", false,
                          [](GameObject& m) {
                              // The tween moves the holder bit by bit, so the box slides in over
                              // several frames, and the overlap starts once its x passes 2.
                              m.scene()->engine().tweens().MoveTo(*m.parent(), {3, 0}, 0.3f);
                          }},
                      ArrivalCase{"GrownOntoIt", true,
                                  [](GameObject& m) {
                                      // The centre stays at -4; a width of 15 stretches the box
                                      // from -11.5 to 3.5, past the near edge of the resting one
                                      // at 2.5.
                                      m.SetLocalScale({15, 1, 1});
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
