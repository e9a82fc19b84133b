/*
 * The tests build small scenes and drive them with presses, moves and releases at world points.
 * The five drag classes are reached through their common base DragBehaviour, so one set of tests
 * runs for each of them and a few flags hold the differences. A behaviour takes its home place
 * when it starts, which is why a frame is run after every load and before the first press.
 * Separate fixtures cover the water pipe and moveItem, and the last test checks the callback list
 * by itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/box_collider_2d.hpp"
#include "platform/sprite.hpp"
#include "support/engine_fixture.hpp"
#include "support/row_printer.hpp"
#include "till/bill_drag.hpp"
#include "till/drag_shop_items.hpp"
#include "till/my_money_drag.hpp"
#include "till/notes_drag.hpp"
#include "till/products_drag.hpp"

using namespace platform;

namespace {

// This allows for rounding in positions worked out from the pointer. Returns home are mostly
// compared exactly, since the stored place is assigned and not calculated.
constexpr float kNear = 1e-4f;

void ExpectAt(const GameObject& o, Vec3 expected) {
    EXPECT_NEAR(o.position().x, expected.x, kNear);
    EXPECT_NEAR(o.position().y, expected.y, kNear);
    EXPECT_NEAR(o.position().z, expected.z, kNear);
}

// One member of the drag family.
struct DragKind {
    const char* name;
    std::function<DragBehaviour&(GameObject&)> attach;
    bool worldHome;
    bool turns;  // MyMoneyDrag turns untagged notes
};

template <class T>
DragKind Kind(const char* name, bool worldHome = false, bool turns = false) {
    return {name, [](GameObject& o) -> DragBehaviour& { return o.Add<T>(); }, worldHome, turns};
}

using support::PrintTo;

// A class added here is run through both DragFamily and DragNamedItems. Just two rows set a flag:
// DragShopItems for its world home and MyMoneyDrag for turning.
const DragKind kKinds[] = {
    Kind<NotesDrag>("NotesDrag"),
    Kind<ProductsDrag>("ProductsDrag"),
    Kind<BillDrag>("BillDrag"),
    Kind<DragShopItems>("DragShopItems", true),
    Kind<MyMoneyDrag>("MyMoneyDrag", false, true),
};

// A draggable 2 x 2 object called "item" at (1, 1, 0.5), at the top level or in a shelf that
// stands at (2, 1).
class DragFamily : public EngineTest, public ::testing::WithParamInterface<DragKind> {
protected:
    // A test may call this several times: each call loads a new scene and points item_ at the new
    // object, but the three counters run on.
    void Build(bool enabled, bool inShelf = false, std::string name = "item") {
        const DragKind kind = GetParam();
        Load([=, this](Scene& s) {
            GameObject* parent = nullptr;
            if (inShelf) {
                parent = &s.Create("shelf");
                parent->SetLocalPosition({2, 1, 0});
            }
            GameObject& item = parent ? parent->AddChild(name) : s.Create(name);
            item.SetLocalPosition({1, 1, 0.5f});
            item.Add<BoxCollider2D>(Vec2{2, 2});
            DragBehaviour& drag = kind.attach(item);
            // This is set before the first frame, so a behaviour built switched off does not start
            // and has no home yet.
            drag.SetEnabled(enabled);
            drag.ActionDown().Add([this] { ++downs; });
            drag.ActionMove().Add([this] { ++moves; });
            drag.ActionUp().Add([this] { ++ups; });
            item_ = item.ref();
        });
        RunFrames(1);
    }
    // Valid only after Build, as item_ refers to nothing before that.
    GameObject& item() { return *item_; }
    DragBehaviour& drag() { return *item().Get<DragBehaviour>(); }

    int downs = 0, moves = 0, ups = 0;
    ObjectRef item_;
};

TEST_P(DragFamily, KeepsThePressedPointUnderTheFingerAtDepthMinusOne) {
    Build(true);
    // The press is (0.8, -0.6) from the centre at (1, 1), and that offset is kept. Moving to (3.8,
    // -1.4) therefore puts the centre at (3, -0.8).
    Press({1.8f, 0.4f});  // near the lower right corner
    Move({3.8f, -1.4f});
    ExpectAt(item(), {3, -0.8f, -1});
    Move({-2.2f, 2.4f});
    ExpectAt(item(), {-3, 3, -1});
}

TEST_P(DragFamily, ReleasedAnywhereGoesBackHomeExactly) {
    Build(true);
    Press({1, 1});
    Move({5, -3});
    Move({6, -2});
    Release({6, -2});
    EXPECT_EQ(item().position(), (Vec3{1, 1, 0.5f}));
    EXPECT_EQ(drag().pos, (Vec3{1, 1, 0.5f}));
}

TEST_P(DragFamily, SwitchedOffItNeitherFollowsNorGoesHomeButItsHandlersRun) {
    Build(false);
    Press({1, 1});
    Move({5, -3});
    Release({5, -3});
    EXPECT_EQ(item().position(), (Vec3{1, 1, 0.5f}));
    // Each handler has run once although the item has not moved, so code hooked to the callbacks
    // cannot take a call as proof of a drag.
    EXPECT_EQ((std::array{downs, moves, ups}), (std::array{1, 1, 1}));
}

TEST_P(DragFamily, SwitchedOffDuringTheDragItStaysWhereTheFingerLeftIt) {
    Build(true);
    Press({1, 1});
    Move({4, 0});
    drag().SetEnabled(false);  // as the bag does when the good touches it
    Move({6, 2});
    Release({6, 2});
    // The release does not undo the drag either: the item keeps the last place from before the
    // switch, including the depth of -1.
    ExpectAt(item(), {4, 0, -1});
}

// A behaviour that starts switched off takes its home when it is first switched on: a good
// that rode in on the belt goes back to where it stopped, not to where it was made.
TEST_P(DragFamily, HomeIsTakenWhenTheBehaviourStarts) {
    Build(false);
    item().SetLocalPosition({-3, -1, 0});
    drag().SetEnabled(true);
    // The behaviour starts in this frame and takes (-3, -1, 0) as its home. Without the frame the
    // press would come before there is a home to return to.
    RunFrames(1);
    Press({-3, -1});
    Move({2, 2});
    Release({2, 2});
    EXPECT_EQ(item().position(), (Vec3{-3, -1, 0}));
}

TEST_P(DragFamily, InAnOffsetParentOnlyTheShopItemKeepsItsWorldStart) {
    // The shelf at (2, 1) and the local place (1, 1) put the item at (3, 2) in the world.
    Build(true, true);
    ExpectAt(item(), {3, 2, 0.5f});
    Press({3, 2});
    Move({-4, 0});
    Release({-4, 0});
    // The others apply their starting local place (1, 1) as a world place.
    ExpectAt(item(), GetParam().worldHome ? Vec3{3, 2, 0.5f} : Vec3{1, 1, 0.5f});
}

TEST_P(DragFamily, OnlyTheChangeNoteTurnsAndOnlyWhenNotTaggedFiftyOrHundred) {
    for (const char* tag : {"", "1", "5", "50", "100"}) {
        SCOPED_TRACE(tag);
        // The item is built anew for each tag, so that a turn from the round before does not carry
        // over. The behaviour is switched off, which shows that turning does not depend on
        // dragging.
        Build(false);
        item().tag = tag;
        Press({1, 1});
        const bool turns =
            GetParam().turns && std::string(tag) != "50" && std::string(tag) != "100";
        EXPECT_FLOAT_EQ(item().rotation(), turns ? -90.f : 0.f);
        Release({1, 1});
        EXPECT_FLOAT_EQ(item().rotation(), turns ? -90.f : 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(AllFive, DragFamily, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamedHome {
    const char* name;
    float homeX;
};

// A class of its own gives these tests their own suite; DragFamily's tests are not run a second
// time through it.
class DragNamedItems : public DragFamily {};

TEST_P(DragNamedItems, SoapAndTowelGoBackToTheirOwnXKeepingHomeYAndZ) {
    // Plain "soap" is the counter-check: its x of 1 is where it started, so the name has to match
    // in full for a special x to apply.
    for (NamedHome c :
         {NamedHome{"pinkSoap", -1.9f}, NamedHome{"towel", 1.09f}, NamedHome{"soap", 1}}) {
        SCOPED_TRACE(c.name);
        Build(true, false, c.name);
        Press({1, 1});
        Move({4, 4});
        Release({4, 4});
        EXPECT_EQ(item().position(), (Vec3{c.homeX, 1, 0.5f}));
    }
}

INSTANTIATE_TEST_SUITE_P(AllFive, DragNamedItems, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class DragWaterPipe : public EngineTest {
protected:
    DragWaterPipe() {
        Load([](Scene& s) {
            GameObject& pipe = s.Create("RealWAterPiper");
            pipe.Add<BoxCollider2D>(Vec2{1, 1});
            pipe.Add<NotesDrag>();
            // The sprite starts invisible, so the press itself has to show it.
            s.Create("water").Add<Sprite>("scene/water", Vec2{1, 1}).visible = false;
        });
        RunFrames(1);
    }
    bool WaterVisible() { return Object("water").Get<Sprite>()->visible; }
};

TEST_F(DragWaterPipe, WaterRunsFromPressToRelease) {
    Press({0, 0});
    EXPECT_TRUE(WaterVisible());
    Move({1, 0});
    EXPECT_TRUE(WaterVisible());
    Release({1, 0});
    EXPECT_FALSE(WaterVisible());
}

// The press shows the water whether or not the behaviour is on. When it is off, the first move
// hides the water without waiting for the release.
TEST_F(DragWaterPipe, ASwitchedOffPipeStopsTheWaterAtTheFirstDrag) {
    Object("RealWAterPiper").Get<NotesDrag>()->SetEnabled(false);
    Press({0, 0});
    EXPECT_TRUE(WaterVisible());
    Move({1, 0});
    EXPECT_FALSE(WaterVisible());
}

TEST_F(DragWaterPipe, WithoutWaterThePipeIsStillDragged) {
    // The pipe's handlers look for the water, and a missing one must not stop the drag or the way
    // home.
    Object("water").SetActive(false);
    Press({0, 0});
    Move({2, 1});
    ExpectAt(Object("RealWAterPiper"), {2, 1, -1});
    Release({2, 1});
    EXPECT_EQ(Object("RealWAterPiper").position(), (Vec3{0, 0, 0}));
}

TEST_F(DragWaterPipe, ReleaseShowsTheCursor) {
    // Hidden first, so that a visible cursor at the end must come from the press and release.
    engine.pointer().cursorVisible = false;
    Press({0, 0});
    Release({0, 0});
    EXPECT_TRUE(engine.pointer().cursorVisible);
}

class DragMoveItem : public EngineTest {};

TEST_F(DragMoveItem, NewHomeIsTheMarkedPlaceAndTheNamedObjectGlidesThere) {
    Load([](Scene& s) {
        GameObject& dragger = s.Create("dragger");
        dragger.Add<BoxCollider2D>(Vec2{1, 1});
        dragger.Add<DragShopItems>();
        s.Create("cup").SetLocalPosition({0, 0, 0.25f});
        // The marked place carries the moved object's name with " (1)" added. Its depth of 7
        // differs from the cup's 0.25 to show which depth goes where.
        s.Create("cup (1)").SetLocalPosition({4, 2, 7});
    });
    RunFrames(1);
    DragShopItems& drag = *Object("dragger").Get<DragShopItems>();
    drag.moveItem("cup");
    // The new home takes all three coordinates of the mark at once, before the glide has moved
    // anything. The cup itself keeps its own depth.
    EXPECT_EQ(drag.pos, (Vec3{4, 2, 7}));
    RunSeconds(0.5);
    EXPECT_NEAR(Object("cup").position().x, 2, 0.1f);  // in-out sine is half way at half time
    // With the half second above this makes 1.1 seconds, just past the end of the one-second
    // glide.
    RunSeconds(0.6);
    ExpectAt(Object("cup"), {4, 2, 0.25f});
    // The dragger's own home moved too.
    Press({0, 0});
    // The dragger still stands at (0, 0) and the finger has not moved; the release alone sends it
    // to the new home.
    Release({0, 0});
    EXPECT_EQ(Object("dragger").position(), (Vec3{4, 2, 7}));
}

TEST_F(DragMoveItem, MissingObjectsLeaveTheirStepOut) {
    Load([](Scene& s) {
        GameObject& dragger = s.Create("dragger");
        dragger.SetLocalPosition({1, 1, 0});
        dragger.Add<BoxCollider2D>(Vec2{1, 1});
        dragger.Add<NotesDrag>();
        s.Create("lonely").SetLocalPosition({-2, -2, 0});
    });
    RunFrames(1);
    NotesDrag& drag = *Object("dragger").Get<NotesDrag>();
    // Neither "nothing" nor its marked place exists, so the home stays as it was.
    drag.moveItem("nothing");
    EXPECT_EQ(drag.pos, (Vec3{1, 1, 0}));
    drag.moveItem("lonely");  // no "lonely (1)": glides to the home it has
    RunSeconds(1.1);
    ExpectAt(Object("lonely"), {1, 1, 0});
}

TEST(DragCallbackList, CallsInOrderOfAddingAndForgetsRemovedOnes) {
    CallbackList list;
    std::string calls;
    list.Add([&] { calls += "a"; });
    // Add returns a handle, which is what Remove needs to find the callback again.
    const auto b = list.Add([&] { calls += "b"; });
    list.Add([&] { calls += "c"; });
    list.Call();
    list.Remove(b);
    list.Call();
    // The first round gives "abc" and the second "ac", so removing the middle one leaves the order
    // of the others as it was.
    EXPECT_EQ(calls, "abcac");
}

}  // namespace
