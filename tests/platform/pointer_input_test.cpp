/*
 * Drives the engine's pointer through small scenes built for each test and checks who received the
 * press, drags and lift. The common path is to load a scene, feed presses, moves and releases to
 * the pointer, run a frame, and then read the event log on the touched object, the messages a
 * target script heard, or the object's position. The frame has to come between the input and the
 * checks on events. The later tests give each touch a number, so several fingers can be down at
 * once and each is followed separately. Ray casts and touch points are also checked by calling
 * their functions directly.
 */
#include "platform/pointer_input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/touch_answer.hpp"
#include "platform/unknown_names.hpp"
#include "support/engine_fixture.hpp"

using namespace platform;

namespace {

using Names = std::vector<std::string>;
using support::PrintTo;

// Writes down the pointer events its object gets.
class PointerLog : public Cloneable<PointerLog, Script> {
public:
    // Each handler appends one word, so a test can compare both the number and the order of events
    // with a single list.
    void OnPointerDown() override { events.push_back("down"); }
    void OnPointerDrag() override { events.push_back("drag"); }
    void OnPointerUp() override { events.push_back("up"); }
    const char* TypeName() const override { return "PointerLog"; }
    Names events;
};

// A till that rings and opens on messages.
class Till : public Cloneable<Till, Script> {
public:
    const char* TypeName() const override { return "Till"; }
    Names heard;

protected:
    // A button reaches these handlers by name alone. A name that is not registered here, such as
    // "Sing" in the SpriteButtonPress cases, is not heard and is expected in the log of unknown
    // names instead.
    void Messages(MessageTable& t) override {
        t.On("Ring", [this] { heard.push_back("Ring"); });
        t.On("Open", [this] { heard.push_back("Open"); });
    }
};

// A 2x2 sprite with a box over it and a pointer log.
GameObject& AddTarget(Scene& scene, std::string name, Vec2 at, int sortingOrder = 0) {
    GameObject& o = scene.Create(std::move(name));
    o.SetLocalPosition(at);
    o.Add<Sprite>("goods/apple", Vec2{2, 2}, sortingOrder);
    // The box has the sprite's size and reaches one unit to each side of the object's position: a
    // target at x 0 covers -1 to 1, one at x 4 covers 3 to 5. The points pressed in the tests rely
    // on these spans, so changing the size changes what they hit.
    o.Add<BoxCollider2D>(Vec2{2, 2});
    o.Add<PointerLog>();
    return o;
}

// Makes an object with a 3D box centred on it, but no sprite and no PointerLog. Events() must
// therefore not be asked about such an object, since it reads through the log without checking for
// one.
GameObject& AddBox3D(Scene& scene, std::string name, Vec3 at, Vec3 size = {1, 1, 1}) {
    GameObject& o = scene.Create(std::move(name));
    o.SetLocalPosition(at);
    o.Add<BoxCollider3D>(size);
    return o;
}

class PointerTest : public EngineTest {
protected:
    // The object must carry a PointerLog. The result refers to the live list, so it keeps growing
    // as later frames deliver events.
    const Names& Events(const std::string& name) { return Object(name).Get<PointerLog>()->events; }

    // Name of the object a press at the point reached, or "" for none.
    std::string PressedBy(Vec2 at) {
        // The finger stays down when this helper returns. A test that also needs the lift has to
        // call Release and run another frame itself, as SpriteButtonPress does.
        engine.pointer().Press(at);
        engine.Frame(kFrame);
        GameObject* pressed = engine.pointer().pressedObject();
        return pressed ? pressed->name : "";
    }
};

// The two sorting orders go to the sprites of "First" and "Second", made in that sequence;
// expected names the one that must get the press.
struct StackCase {
    const char* name;
    int firstOrder, secondOrder;
    const char* expected;
};

class PressOnTwoBoxes : public PointerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(PressOnTwoBoxes, GoesToTheOneDrawnOnTop) {
    const StackCase& c = GetParam();
    Load([&](Scene& s) {
        AddTarget(s, "First", {0, 0}, c.firstOrder);
        AddTarget(s, "Second", {1, 0}, c.secondOrder);
    });
    // "First" covers x -1 to 1 and "Second" covers 0 to 2, so 0.5 lies inside both boxes and
    // position cannot decide the winner.
    EXPECT_EQ(PressedBy({0.5f, 0}), c.expected);
    // The loser is checked as well, because a press must go to one object and not pass through to
    // the one beneath.
    const std::string other = std::string(c.expected) == "First" ? "Second" : "First";
    EXPECT_EQ(Events(c.expected), Names{"down"});
    EXPECT_TRUE(Events(other).empty());
}

// The higher sorting order wins whichever object was made first, and -3 lies under 0. With equal
// orders, 2 and 2, the object made later wins.
INSTANTIATE_TEST_SUITE_P(Pointer, PressOnTwoBoxes,
                         ::testing::Values(StackCase{"HigherFirst", 5, 1, "First"},
                                           StackCase{"HigherSecond", 1, 5, "Second"},
                                           StackCase{"NegativeUnderDefault", -3, 0, "Second"},
                                           StackCase{"SameOrderLaterDrawnWins", 2, 2, "Second"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty expected name means the press reaches nothing. The build function must make an object
// called "Top" with a PointerLog, because the test reads its events even when the object is
// inactive.
struct UnreachableCase {
    const char* name;
    std::function<void(Scene&)> build;  // puts a box at the origin that a press must not reach
    const char* expected;
};

class PressOnAnUnreachableBox : public PointerTest,
                                public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(PressOnAnUnreachableBox, ReachesOnlyWhatLiesBelowIt) {
    Load(GetParam().build);
    EXPECT_EQ(PressedBy({0, 0}), GetParam().expected);
    EXPECT_TRUE(Events("Top").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, PressOnAnUnreachableBox,
    ::testing::Values(
        UnreachableCase{"DisabledCollider",
                        [](Scene& s) {
                            AddTarget(s, "Top", {0, 0}).Get<BoxCollider2D>()->SetEnabled(false);
                        },
                        ""},
        UnreachableCase{"DisabledColliderOverAnother",
                        [](Scene& s) {
                            // At x 0.5 this box covers -0.5 to 1.5, so it still contains the
                            // origin. Its order of 1 is under Top's 5, so it can get the press
                            // only if the disabled collider is skipped rather than blocking what
                            // lies below.
                            AddTarget(s, "Below", {0.5f, 0}, 1);
                            AddTarget(s, "Top", {0, 0}, 5).Get<BoxCollider2D>()->SetEnabled(false);
                        },
                        "Below"},
        UnreachableCase{"InactiveObject",
                        [](Scene& s) {
                            AddTarget(s, "Top", {0, 0}).SetActive(false);
                        },
                        ""},
        UnreachableCase{"SpriteWithoutCollider",
                        [](Scene& s) {
                            // The sprite stays visible at the pressed point, which shows that a
                            // press is matched against colliders and not against what is drawn.
                            AddTarget(s, "Top", {0, 0}).Remove<BoxCollider2D>();
                        },
                        ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, DragAndReleaseStayWithThePressedObjectAfterThePointerLeavesIt) {
    Load([](Scene& s) {
        AddTarget(s, "Held", {0, 0});
        AddTarget(s, "Passed", {4, 0});
    });
    engine.pointer().Move({0, 0});  // not pressed yet: no drag
    engine.pointer().Press({0, 0});
    // Held covers x -1 to 1, so this move is already off it, and the move to x 4 lands in the
    // middle of Passed. Both must still go to Held, since the press alone settles who owns the
    // touch.
    engine.pointer().Move({2, 0});
    engine.Frame(kFrame);
    engine.pointer().Move({4, 0});
    engine.Frame(kFrame);
    engine.pointer().Release({4, 0});
    engine.Frame(kFrame);
    engine.pointer().Move({0, 0});  // released: no drag
    engine.Frame(kFrame);

    // Of the four moves, the one before the press and the one after the release leave no entry,
    // which leaves two drags between "down" and "up".
    EXPECT_EQ(Events("Held"), (Names{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(Events("Passed").empty());
    EXPECT_FALSE(engine.pointer().held());
    EXPECT_EQ(engine.pointer().pressedObject(), nullptr);
}

struct RayCase {
    const char* name;
    std::function<void(Scene&)> build;
    Vec2 at;
    const char* expected;
};

class RayThroughBoxes : public PointerTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayThroughBoxes, HitsTheNearestFace) {
    Load(GetParam().build);
    // The ray is cast directly, with no press and no frame run here. A miss gives a null pointer,
    // which is turned into an empty name to match the table.
    GameObject* hit = RayCast3D(engine, GetParam().at);
    EXPECT_EQ(hit ? hit->name : "", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, RayThroughBoxes,
    ::testing::Values(
        RayCase{"NearerMadeLast",
                [](Scene& s) {
                    AddBox3D(s, "Far", {0, 0, 5});
                    AddBox3D(s, "Near", {0, 0, 2});
                },
                {0, 0},
                "Near"},
        RayCase{"NearerMadeFirst",
                [](Scene& s) {
                    AddBox3D(s, "Near", {0, 0, 2});
                    AddBox3D(s, "Far", {0, 0, 5});
                },
                {0, 0},
                "Near"},
        RayCase{"DeepBoxReachesNearer",
                [](Scene& s) {
                    AddBox3D(s, "Thin", {0, 0, 2});
                    // The nearest face decides, not the nearest centre. Deep is centred at z 5 but
                    // is 8 deep, so it starts at z 1, in front of Thin, which starts at 1.5.
                    AddBox3D(s, "Deep", {0, 0, 5}, {1, 1, 8});
                },
                {0, 0},
                "Deep"},
        RayCase{"DisabledNearerBoxIsPassed",
                [](Scene& s) {
                    AddBox3D(s, "Far", {0, 0, 5});
                    AddBox3D(s, "Near", {0, 0, 2}).Get<BoxCollider3D>()->SetEnabled(false);
                },
                {0, 0},
                "Far"},
        RayCase{"ScaledCentreBringsTheBoxNearer",
                [](Scene& s) {
                    AddBox3D(s, "Plain", {0, 0, 0.5f});
                    GameObject& moved = AddBox3D(s, "Moved", {0, 0, 4});
                    // The object's scale must act on both the centre and the size. The centre
                    // lands at 4 + 3 * -1 = 1 and the half depth is 1.5, so the near face is at z
                    // -0.5, in front of Plain's at 0. Leaving the centre unscaled would put that
                    // face at 1.5, and leaving the size unscaled at 0.5; either way Plain would
                    // win.
                    moved.Get<BoxCollider3D>()->center = {0, 0, -1};
                    moved.SetLocalScale({1, 1, 3});
                },
                {0, 0},
                "Moved"},
        RayCase{"PointBesideEveryBox",
                [](Scene& s) {
                    // The box reaches 0.5 to each side, so the ray at x 0.6 passes just beside it.
                    AddBox3D(s, "Box", {0, 0, 2});
                },
                {0.6f, 0},
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
    const char* name;
    std::string message;
    bool enabled;
    Names heard;
    Names reported = {};  // names nobody answers to, as logged
};

class SpriteButtonPress : public PointerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SpriteButtonPress, SendsItsMessageByNameToTheTarget) {
    const ButtonCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& till = s.Create("Till");
        till.Add<Till>();
        GameObject& button = AddTarget(s, "Button", {0, 0});
        button.Add<SpriteButton>(till.ref(), c.message).SetEnabled(c.enabled);
    });
    // Only the press and the frame matter here; the returned name is ignored.
    PressedBy({0, 0});
    engine.pointer().Release({0, 0});
    engine.Frame(kFrame);
    EXPECT_EQ(Object("Till").Get<Till>()->heard, c.heard);
    // This runs for the known messages and the disabled button too, so an unknown name reported in
    // those cases fails the test as well.
    EXPECT_EQ(platform::TakeReportedUnknownNames(), c.reported);
}

INSTANTIATE_TEST_SUITE_P(Pointer, SpriteButtonPress,
                         ::testing::Values(ButtonCase{"Ring", "Ring", true, {"Ring"}},
                                           ButtonCase{"Open", "Open", true, {"Open"}},
                                           ButtonCase{"UnknownMessage",
                                                      "Sing",
                                                      true,
                                                      {},
                                                      {"unknown message \"Sing\" for Till in "
                                                       "scene T"}},
                                           ButtonCase{"Disabled", "Ring", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Buttons that act when the finger lifts: only a lift over the button acts, so a finger that
// slid off first cancels (and one that slid back on acts after all).
struct LiftCase {
    const char* name;
    bool canvas;  // a canvas button, else a sprite button that acts on release
    std::vector<Vec2> moves;
    Vec2 liftAt;
    // Sets the canvas button's own flag, or for a sprite button switches the whole component on or
    // off. Both must refuse the press in the same way.
    bool interactable;
    Names heard;
};

class ButtonActingOnRelease : public PointerTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(ButtonActingOnRelease, ActsOnlyWhenTheFingerLiftsOverIt) {
    const LiftCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& till = s.Create("Till");
        till.Add<Till>();
        GameObject& button = AddTarget(s, "Button", {0, 0});
        if (c.canvas) {
            button.Add<CanvasButton>(till.ref(), "Ring").interactable = c.interactable;
        } else {
            auto& sprite = button.Add<SpriteButton>(till.ref(), "Ring");
            sprite.actOnRelease = true;
            sprite.SetEnabled(c.interactable);
        }
    });
    Press({0, 0});
    EXPECT_TRUE(Object("Till").Get<Till>()->heard.empty()) << "nothing at the press";
    // The component may be absent, which counts as no shakes. A button that refuses presses must
    // have one, with exactly one shake after the press.
    const auto* answer = Object("Button").Get<TouchAnswer>();
    EXPECT_EQ(answer ? answer->shakes() : 0, c.interactable ? 0 : 1)
        << "a button that takes no presses shakes";
    for (Vec2 to : c.moves) Move(to);
    Release(c.liftAt);
    EXPECT_EQ(Object("Till").Get<Till>()->heard, c.heard);
}

// The button covers -1 to 1 on both axes, so x 3 or y 3 is off it. In CanvasSlidOffAndBack the
// finger goes to {3, 0} and returns to {0, 0.5}, and the message is still sent because only the
// place of the lift counts.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ButtonActingOnRelease,
    ::testing::Values(
        LiftCase{"CanvasLiftedOverIt", true, {{0.5f, 0}}, {0.5f, 0}, true, {"Ring"}},
        LiftCase{"CanvasSlidOff", true, {{3, 0}}, {3, 0}, true, {}},
        LiftCase{"CanvasSlidOffAndBack", true, {{3, 0}, {0, 0.5f}}, {0, 0.5f}, true, {"Ring"}},
        LiftCase{"CanvasNotInteractable", true, {}, {0, 0}, false, {}},
        LiftCase{"SpriteLiftedOverIt", false, {}, {0, 0}, true, {"Ring"}},
        LiftCase{"SpriteSlidOff", false, {{0, 3}}, {0, 3}, true, {}},
        LiftCase{"SpriteSwitchedOff", false, {}, {0, 0}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
    const char* name;
    enum { NoBox, Box2D, Box3D } box;
    float degrees, scale;
    Vec2 expected;
};

class TouchPoint : public PointerTest, public ::testing::WithParamInterface<TouchCase> {};

// The bot and the tests press where TouchPointOf says; the point must be the middle of the box
// however the object is turned and scaled, and a press there must reach the object.
TEST_P(TouchPoint, IsTheMiddleOfTheBoxAndAPressThereReachesTheObject) {
    const TouchCase& c = GetParam();
    Load([&](Scene& s) {
        GameObject& o = s.Create("Thing");
        o.SetLocalPosition({3, 2, 0});
        o.SetLocalRotation(c.degrees);
        o.SetLocalScale({c.scale, c.scale, 1});
        if (c.box == TouchCase::Box2D) o.Add<BoxCollider2D>(Vec2{1, 1}).offset = {1, 0.5f};
        if (c.box == TouchCase::Box3D) o.Add<BoxCollider3D>(Vec3{1, 1, 1}).center = {1, 0.5f, 0};
    });
    const Vec2 at = TouchPointOf(Object("Thing"));
    // The comparison allows a small error because turning the offset goes through floating-point
    // arithmetic.
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    // Without a box there is nothing for a press to hit, so only the point itself is checked.
    if (c.box != TouchCase::NoBox) {
        EXPECT_EQ(PressedBy(at), "Thing");
    }
}

// The offset is scaled, then turned, then added to the object's place. For 90 degrees and scale 2,
// {1, 0.5} becomes {2, 1}, turns into {-1, 2}, and added to {3, 2} gives {2, 4}. The 2D and 3D
// boxes must agree on this.
INSTANTIATE_TEST_SUITE_P(
    Pointer, TouchPoint,
    ::testing::Values(TouchCase{"WithoutABoxItsPlace", TouchCase::NoBox, 0, 1, {3, 2}},
                      TouchCase{"OffsetBox", TouchCase::Box2D, 0, 1, {4, 2.5f}},
                      TouchCase{"TurnedAndScaled2D", TouchCase::Box2D, 90, 2, {2, 4}},
                      TouchCase{"TurnedAndScaled3D", TouchCase::Box3D, 90, 2, {2, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Several fingers at once. A note follows the finger that owns it; the till's keys ring.
class FollowFinger : public Cloneable<FollowFinger, Script> {
public:
    void OnPointerDrag() override {
        // No touch number is passed, so during the call the pointer must report the finger that
        // caused this drag. With two notes dragged in one frame, any other finger's position would
        // send a note to the wrong place.
        const Vec2 at = engine().pointer().worldPosition();
        // The note's centre jumps to the finger; the distance between the two at the press is not
        // kept.
        gameObject().SetPosition({at.x, at.y, 0});
    }
    const char* TypeName() const override { return "FollowFinger"; }
};

class MultiTouchTest : public PointerTest {
protected:
    // Two notes side by side, a key above them, the rest of the view empty.
    void SetUp() override {
        // Note1 covers x -4 to -2 and Note2 x 2 to 4, both from y -3 to -1. The key covers -0.75
        // to 0.75 across and 1.25 to 2.75 up. It has a 3D box while the notes have 2D ones, so
        // presses must find both kinds.
        Load([](Scene& s) {
            AddTarget(s, "Note1", {-3, -2}).Add<FollowFinger>();
            AddTarget(s, "Note2", {3, -2}).Add<FollowFinger>();
            GameObject& till = s.Create("Till");
            till.Add<Till>();
            GameObject& key = AddBox3D(s, "Key", {0, 2, 0}, {1.5f, 1.5f, 1});
            key.Add<SpriteButton>(till.ref(), "Ring");
        });
    }
    Vec3 At(const std::string& name) { return Object(name).position(); }
    const Names& Rings() { return Object("Till").Get<Till>()->heard; }

    static constexpr Vec2 kEdge{-8.7f, 0};  // where a hand holds the tablet
};

TEST_F(MultiTouchTest, ARestingThumbLeavesTheOtherFingersFreeToTapAndDrag) {
    PointerInput& p = engine.pointer();
    p.Press(kEdge, 1);
    RunFrames(1);
    // The tap begins and ends before a frame runs, and it must still ring the key once.
    p.Press({0, 2}, 2);
    p.Release({0, 2}, 2);
    RunFrames(1);
    EXPECT_EQ(Rings(), Names{"Ring"});
    p.Press({-3, -2}, 3);
    p.Move({-1, 0}, 3);
    RunFrames(1);
    EXPECT_EQ(At("Note1"), (Vec3{-1, 0, 0}));
    EXPECT_TRUE(p.held(1));
    // A touch can be down without holding an object, so held and pressedObject have to be checked
    // separately.
    EXPECT_EQ(p.pressedObject(1), nullptr) << "the thumb started on nothing and holds nothing";
    p.Release({-1, 0}, 3);
    p.Release(kEdge, 1);
    RunFrames(1);
    EXPECT_EQ(p.touchesDown(), 0);
    EXPECT_EQ(Events("Note1"), (Names{"down", "drag", "up"}));
}

// Each finger moves only what it pressed, in the same frame as the other.
TEST_F(MultiTouchTest, TwoFingersDragTwoNotesEachWithItsOwnFinger) {
    PointerInput& p = engine.pointer();
    p.Press({-3, -2}, 1);
    p.Press({3, -2}, 2);
    RunFrames(1);
    p.Move({-4, 1}, 1);
    p.Move({4, 1}, 2);
    // The second move of finger 1 within the frame is not merged with the first: Note1 logs two
    // drags and ends at the later point, while Note2 logs one.
    p.Move({-5, 2}, 1);
    RunFrames(1);
    EXPECT_EQ(At("Note1"), (Vec3{-5, 2, 0}));
    EXPECT_EQ(At("Note2"), (Vec3{4, 1, 0}));
    EXPECT_EQ(Events("Note1"), (Names{"down", "drag", "drag"}));
    EXPECT_EQ(Events("Note2"), (Names{"down", "drag"}));
    p.Release({-5, 2}, 1);
    RunFrames(1);
    EXPECT_EQ(Events("Note1").back(), "up");
    EXPECT_EQ(Events("Note2").back(), "drag") << "the other finger still holds its note";
}

// Three fingers: a thumb on the edge, one holding a note, one pressing the key twice.
TEST_F(MultiTouchTest, ThreeFingersAtOnceEachKeepTheirOwnThing) {
    PointerInput& p = engine.pointer();
    p.Press(kEdge, 1);
    p.Press({3, -2}, 2);
    RunFrames(1);
    for (int i = 0; i < 2; ++i) {
        // Touch 3 is lifted at the end of each round and pressed again under the same number, so a
        // number must be free for use once released.
        p.Press({0, 2}, 3);
        p.Move({2, 0}, 2);
        p.Release({0, 2}, 3);
        RunFrames(1);
    }
    EXPECT_EQ(Rings(), (Names{"Ring", "Ring"}));
    EXPECT_EQ(At("Note2"), (Vec3{2, 0, 0}));
    // The thumb and the finger on Note2 remain; the tapping finger has been lifted.
    EXPECT_EQ(p.touchesDown(), 2);
    EXPECT_EQ(p.pressedObject(2), &Object("Note2"));
}

// One drag per object: a second finger on a note already held takes nothing, and its moves
// leave the note with the first finger.
TEST_F(MultiTouchTest, ASecondFingerOnAHeldNoteTakesNothing) {
    PointerInput& p = engine.pointer();
    p.Press({-3, -2}, 1);
    p.Press({-3, -2}, 2);
    p.Move({5, 4}, 2);
    RunFrames(1);
    EXPECT_EQ(p.pressedObject(2), nullptr);
    EXPECT_EQ(At("Note1"), (Vec3{-3, -2, 0}));
    EXPECT_EQ(Events("Note1"), Names{"down"});
    // Lifting the finger that took nothing must not end the first finger's drag, which the next
    // move proves by still carrying the note along.
    p.Release({5, 4}, 2);
    p.Move({-2, -1}, 1);
    RunFrames(1);
    EXPECT_EQ(At("Note1"), (Vec3{-2, -1, 0}));
}

// A finger that lands on nothing and slides over a note never picks it up.
TEST_F(MultiTouchTest, ATouchStartingOnNothingTakesNothingOnTheWay) {
    PointerInput& p = engine.pointer();
    // The press at x -6 is left of Note1, whose box begins at -4, and the next move goes to the
    // note's centre.
    p.Press({-6, -2}, 1);
    p.Move({-3, -2}, 1);
    p.Move({-2, -2}, 1);
    p.Release({-2, -2}, 1);
    RunFrames(1);
    EXPECT_TRUE(Events("Note1").empty());
    EXPECT_EQ(At("Note1"), (Vec3{-3, -2, 0}));
}

// A lift the platform never reported: the touch's next press lets go of what it held first.
TEST_F(MultiTouchTest, ASecondPressOfOneTouchReleasesWhatItHeld) {
    PointerInput& p = engine.pointer();
    p.Press({-3, -2}, 1);
    p.Press({3, -2}, 1);
    RunFrames(1);
    // The "up" arrives although Release was never called, so the note is not left believing it is
    // still held.
    EXPECT_EQ(Events("Note1"), (Names{"down", "up"}));
    EXPECT_EQ(p.pressedObject(1), &Object("Note2"));
    EXPECT_EQ(p.touchesDown(), 1);
}
