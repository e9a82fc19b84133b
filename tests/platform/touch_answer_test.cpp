#include "platform/touch_answer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/draw_list.hpp"
#include "platform/script.hpp"
#include "platform/services.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "support/engine_fixture.hpp"

// How the screen answers a finger: a menu button sinks in while held and acts when the finger
// lifts over it; a touch that cannot act yet shakes what it touched with a soft sound, and each
// such slip in a row makes the pulse of the right move wider, with a hand pointing after two.

using namespace platform;

namespace {

class Door : public Cloneable<Door, Script> {
public:
    const char* TypeName() const override { return "Door"; }
    int opened = 0;

protected:
    void Messages(MessageTable& t) override {
        t.On("Open", [this] { ++opened; });
    }
};

constexpr Vec2 kButtonAt{-3, 0};
constexpr Vec2 kKeyAt{3, 0};
constexpr Vec2 kAway{0, 4};

class TouchAnswerTest : public EngineTest {
protected:
    // A round menu button with an icon on it, acting on release; a locked key (a disabled
    // button); a pulsing key that takes presses.
    void SetUp() override {
        Load([](Scene& s) {
            GameObject& door = s.Create("Door");
            door.Add<Door>();
            GameObject& button = s.Create("Button");
            button.SetLocalPosition(kButtonAt);
            button.Add<Sprite>("counter/button_round", Vec2{2, 2}, 5);
            button.Add<BoxCollider3D>(Vec3{2, 2, 1});
            button.Add<SpriteButton>(door.ref(), "Open").actOnRelease = true;
            GameObject& icon = button.AddChild("Icon");
            icon.SetLocalPosition({0.5f, 0, 0});
            icon.Add<Sprite>("counter/icon_play", Vec2{1, 1}, 6);

            GameObject& locked = s.Create("Locked");
            locked.SetLocalPosition({0, -3, 0});
            locked.Add<Sprite>("counter/lock", Vec2{1.5f, 1.5f}, 5);
            locked.Add<BoxCollider3D>(Vec3{1.5f, 1.5f, 1});
            locked.Add<SpriteButton>(door.ref(), "Open").SetEnabled(false);

            GameObject& key = s.Create("Key");
            key.SetLocalPosition(kKeyAt);
            key.Add<Sprite>("counter/key", Vec2{1.5f, 1.5f}, 5);
            key.Add<BoxCollider3D>(Vec3{1.5f, 1.5f, 1});
            key.Add<SpriteButton>(door.ref(), "Open");
            key.Add<AnimationPlayer>(AnimationPlayer::Motion::Pulse);
        });
        engine.pointer().slipSound = "Sounds/slip";
        engine.pointer().hintHandPicture = "counter/hand";
    }
    int Opened() { return Object("Door").Get<Door>()->opened; }
    SilentAudio& audio() { return static_cast<SilentAudio&>(engine.services().audio()); }
    // The drawn picture of that name.
    std::vector<DrawCommand> Drawn(const std::string& picture) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : BuildDrawList(engine).commands)
            if (c.picture == picture) found.push_back(c);
        return found;
    }
    DrawCommand DrawnOnce(const std::string& picture) {
        const auto found = Drawn(picture);
        EXPECT_EQ(found.size(), 1u) << picture;
        return found.empty() ? DrawCommand{} : found[0];
    }
    void SlipOnTheLockedKey() {
        engine.pointer().Press({0, -3});
        engine.pointer().Release({0, -3});
        RunFrames(1);
    }
};

struct ReleaseCase {
    const char* name;
    std::vector<Vec2> moves;  // where the finger slides after the press, one frame each
    Vec2 liftAt;
    int opened;
};

class ActsOnRelease : public TouchAnswerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ActsOnRelease, OnlyWhenTheFingerLiftsOverIt) {
    engine.pointer().Press(kButtonAt);
    RunFrames(1);
    EXPECT_EQ(Opened(), 0) << "nothing happens at finger-down";
    EXPECT_TRUE(engine.pointer().ShowsPressed(Object("Button")));
    for (Vec2 at : GetParam().moves) {
        engine.pointer().Move(at);
        RunFrames(1);
    }
    engine.pointer().Release(GetParam().liftAt);
    RunFrames(1);
    EXPECT_EQ(Opened(), GetParam().opened);
    EXPECT_FALSE(engine.pointer().ShowsPressed(Object("Button")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActsOnRelease,
    ::testing::Values(ReleaseCase{"LiftInPlace", {}, kButtonAt, 1},
                      ReleaseCase{
                          "WobbleOnTheButton", {{-2.5f, 0.5f}, {-3.5f, -0.5f}}, kButtonAt, 1},
                      ReleaseCase{"SlideOff", {kAway}, kAway, 0},
                      ReleaseCase{"SlideOffAndBack", {kAway, kButtonAt}, kButtonAt, 1},
                      ReleaseCase{"SlideOntoAnotherButton", {kKeyAt}, kKeyAt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Held, the button and its icon sink in about the button's middle and darken; slid off, they
// stand as before.
TEST_F(TouchAnswerTest, AHeldButtonLooksPressedUntilTheFingerSlidesOff) {
    const DrawCommand face = DrawnOnce("counter/button_round");
    const DrawCommand icon = DrawnOnce("counter/icon_play");
    engine.pointer().Press(kButtonAt);
    RunFrames(1);
    const DrawCommand pressedFace = DrawnOnce("counter/button_round");
    const DrawCommand pressedIcon = DrawnOnce("counter/icon_play");
    EXPECT_LT(pressedFace.width, face.width);
    EXPECT_LT(pressedFace.color.r, face.color.r);
    EXPECT_FLOAT_EQ(pressedFace.x, face.x);
    EXPECT_LT(pressedIcon.width, icon.width);
    EXPECT_NEAR(icon.x - face.x, 0.5f, 1e-4f);
    EXPECT_LT(pressedIcon.x - pressedFace.x, icon.x - face.x) << "the icon sinks in with it";

    engine.pointer().Move(kAway);
    RunFrames(1);
    EXPECT_FLOAT_EQ(DrawnOnce("counter/button_round").width, face.width);
    EXPECT_EQ(DrawnOnce("counter/button_round").color.r, face.color.r);
}

// Only a button that would act sinks in: a locked one shakes instead, and a dragged thing keeps
// its size and colour.
TEST_F(TouchAnswerTest, OnlyButtonsThatActLookPressed) {
    engine.pointer().Press({0, -3}, 1);
    engine.pointer().Press(kKeyAt, 2);
    RunFrames(1);
    EXPECT_FALSE(engine.pointer().ShowsPressed(Object("Locked")));
    EXPECT_TRUE(engine.pointer().ShowsPressed(Object("Key")));
    Object("Key").Get<SpriteButton>()->SetEnabled(false);
    engine.pointer().Move({kKeyAt.x + 0.1f, kKeyAt.y}, 2);
    RunFrames(1);
    EXPECT_FALSE(engine.pointer().ShowsPressed(Object("Key"))) << "switched off under the finger";
}

TEST_F(TouchAnswerTest, ATouchThatCannotActShakesWhatItTouchedWithASoftSound) {
    GameObject& locked = Object("Locked");
    SlipOnTheLockedKey();
    EXPECT_EQ(Opened(), 0);
    EXPECT_EQ(audio().playsOf("Sounds/slip"), 1);
    ASSERT_NE(locked.Get<TouchAnswer>(), nullptr);
    // Within the frame it shows: the key is drawn off its place, and settles again.
    float furthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        furthest = std::max(furthest, std::abs(DrawnOnce("counter/lock").x));
        RunFrames(1);
    }
    EXPECT_GT(furthest, 0.03f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(DrawnOnce("counter/lock").x, 0);
    EXPECT_EQ(locked.position(), (Vec3{0, -3, 0})) << "the shake is only drawn";
}

// The key that pulses is the right move: its widest pulse over a second grows with each slip.
TEST_F(TouchAnswerTest, EachSlipInARowWidensThePulseAndAfterTwoAHandPoints) {
    const auto widest = [&] {
        float w = 0;
        for (int frame = 0; frame < 60; ++frame) {
            w = std::max(w, DrawnOnce("counter/key").width);
            RunFrames(1);
        }
        return w;
    };
    const float calm = widest();
    SlipOnTheLockedKey();
    const float once = widest();
    EXPECT_GT(once, calm);
    EXPECT_TRUE(Drawn("counter/hand").empty()) << "one slip: no hand yet";
    SlipOnTheLockedKey();
    EXPECT_GT(widest(), once);
    const auto hands = Drawn("counter/hand");
    ASSERT_EQ(hands.size(), 1u) << "two slips: a hand points at the pulsing key";
    EXPECT_NEAR(hands[0].x, kKeyAt.x + 1, 0.6f);
    EXPECT_LT(hands[0].y, kKeyAt.y);

    // The right press starts the row again.
    engine.pointer().Press(kKeyAt);
    engine.pointer().Release(kKeyAt);
    RunFrames(1);
    EXPECT_EQ(engine.pointer().slipsInARow(), 0);
    EXPECT_TRUE(Drawn("counter/hand").empty());
    EXPECT_FLOAT_EQ(widest(), calm);
}

}  // namespace
