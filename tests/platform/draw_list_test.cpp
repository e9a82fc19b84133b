/*
 * Builds small scenes in an engine, turns them into a draw list and checks the commands and the
 * view that come out. A scene goes in through Load, may then be changed or stepped with Frame, and
 * BuildDrawList reads the state the engine holds at that moment. The tests cover drawing order,
 * hidden objects, transforms and flips, text, animation, particle bursts and the camera rectangle.
 * Load has to come before a lookup by name.
 */
#include "platform/draw_list.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/animation_player.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/particle_effect.hpp"
#include "support/row_printer.hpp"

using namespace platform;

namespace {

using Kind = DrawCommand::Kind;

class DrawListTest : public ::testing::Test {
protected:
    // Loads a scene that the builder fills.
    void Load(std::function<void(Scene&)> build) {
        engine.RegisterScene("Test", std::move(build));
        engine.LoadSceneNow("Test");
    }
    GameObject& ShownObject(const std::string& name) { return *engine.Find(name); }

    // The picture names, or the texts, in drawing order.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawCommand& c : BuildDrawList(engine).commands)
            names.push_back(c.kind == Kind::Image ? c.picture : c.text);
        return names;
    }

    Engine engine;
};

// The name serves as the picture too, so the strings from Drawn() tell which object a command came
// from.
GameObject& AddSprite(Scene& s, const std::string& name, int order) {
    GameObject& o = s.Create(name);
    o.Add<Sprite>(name, Vec2{1, 1}, order);
    return o;
}

// The scene order is a, b, b-child, label, c, e, with a child right after its parent. Sorting by
// each renderer's own order without disturbing ties gives e (-1), then b and label (0), then a,
// b-child and c (2).
TEST_F(DrawListTest, HigherSortingOrdersComeLaterAndEqualOrdersKeepTheSceneOrder) {
    Load([](Scene& s) {
        AddSprite(s, "a", 2);
        AddSprite(s, "b", 0).AddChild("b-child").Add<Sprite>("b-child", Vec2{1, 1}, 2);
        AddSprite(s, "c", 2);
        s.Create("label").Add<TextLabel>("label", 0.5f, 0);
        AddSprite(s, "e", -1);
    });
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"e", "b", "label", "a", "b-child", "c"}));
}

// "kept" is created first and would lead at equal orders; keeping it across loads is what moves it
// behind "scene".
TEST_F(DrawListTest, KeptObjectsAreDrawnAfterTheSceneAtTheSameOrder) {
    Load([](Scene& s) {
        AddSprite(s, "kept", 0);
        AddSprite(s, "scene", 0);
    });
    engine.KeepAcrossLoads(ShownObject("kept"));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"scene", "kept"}));
}

struct HiddenCase {
    const char* name;
    std::function<void(GameObject& object)> hide;
};

using support::PrintTo;

class DrawListHiddenTest : public DrawListTest, public ::testing::WithParamInterface<HiddenCase> {};

// The object shows both a picture and words, so each case has to silence both. The witness must
// remain: without it, a list left empty for some other reason would pass as well.
TEST_P(DrawListHiddenTest, AreNotDrawn) {
    Load([](Scene& s) {
        GameObject& parent = s.Create("parent");
        GameObject& o = parent.AddChild("o");
        o.Add<Sprite>("picture", Vec2{1, 1});
        o.Add<TextLabel>("words", 0.5f);
        AddSprite(s, "witness", 0);
    });
    GetParam().hide(ShownObject("o"));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"witness"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListHiddenTest,
    ::testing::Values(HiddenCase{"InactiveObject", [](GameObject& o) { o.SetActive(false); }},
                      HiddenCase{"InactiveParent",
                                 [](GameObject& o) { o.parent()->SetActive(false); }},
                      HiddenCase{"RendererSwitchedOff",
                                 [](GameObject& o) {
                                     o.Get<Sprite>()->visible = false;
                                     o.Get<TextLabel>()->visible = false;
                                 }},
                      HiddenCase{"ComponentsDisabled",
                                 [](GameObject& o) {
                                     o.Get<Sprite>()->SetEnabled(false);
                                     o.Get<TextLabel>()->SetEnabled(false);
                                 }},
                      HiddenCase{"NothingToShow",
                                 [](GameObject& o) {
                                     // Everything is still switched on here; an empty picture name
                                     // and an empty text alone must yield no command.
                                     o.Get<Sprite>()->picture.clear();
                                     o.Get<TextLabel>()->SetText("");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The child's local (1, 0) becomes (2, 0) under the parent's scale, (0, 2) after the turn by 90
// degrees and (1, 4) after the shift by (1, 2). The height is 1 x 3 x 1 = 3. Sizes stay positive,
// and the sign of the scale goes into the flip instead.
TEST_F(DrawListTest, PicturesTakeTheWorldTransformOfTheirObject) {
    Load([](Scene& s) {
        GameObject& parent = s.Create("parent");
        parent.SetLocalPosition({1, 2, 0});
        parent.SetLocalRotation(90);
        parent.SetLocalScale({2, 3, 1});
        GameObject& child = parent.AddChild("child");
        child.SetLocalPosition({1, 0, 0});
        child.SetLocalScale({-1, 1, 1});
        auto& sprite = child.Add<Sprite>("goods/apple", Vec2{0.5f, 1}, 4);
        sprite.tint = {10, 20, 30, 40};
    });
    const auto list = BuildDrawList(engine);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, Kind::Image);
    EXPECT_EQ(c.picture, "goods/apple");
    EXPECT_NEAR(c.x, 1, 1e-5);  // one local unit, scaled by 2 and turned a quarter
    EXPECT_NEAR(c.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(c.width, 1);  // |0.5 x 2 x -1|
    EXPECT_FLOAT_EQ(c.height, 3);
    EXPECT_FLOAT_EQ(c.rotation, 90);
    EXPECT_TRUE(c.flipX);  // the negative scale mirrors it
    EXPECT_FALSE(c.flipY);
    EXPECT_EQ(c.color.b, 30);
    EXPECT_EQ(c.color.a, 40);
    EXPECT_EQ(c.sortingOrder, 4);
}

// Two mirrorings on one axis undo each other: x has the sprite's flip and a scale of -1, giving
// false, while y has only the scale, giving true.
TEST_F(DrawListTest, ASpriteFlipAndANegativeScaleCancelOut) {
    Load([](Scene& s) {
        GameObject& o = s.Create("o");
        o.SetLocalScale({-1, -1, 1});
        o.Add<Sprite>("p", Vec2{1, 1}).flipX = true;
    });
    const DrawCommand c = BuildDrawList(engine).commands.at(0);
    EXPECT_FALSE(c.flipX);
    EXPECT_TRUE(c.flipY);
}

TEST_F(DrawListTest, LabelsCarryTheirTextStyleAndScaledHeight) {
    Load([](Scene& s) {
        GameObject& o = s.Create("o");
        o.SetLocalPosition({-3, 1, 0});
        // Only y is scaled, so the expected text height of 0.5 x 2 = 1 shows that the height
        // follows the y scale; the x scale would leave it at 0.5.
        o.SetLocalScale({1, 2, 1});
        auto& label = o.Add<TextLabel>("12", 0.5f, 7);
        label.align = TextAlign::Right;
        label.color = {1, 2, 3, 4};
        label.bold = false;
    });
    const DrawCommand c = BuildDrawList(engine).commands.at(0);
    EXPECT_EQ(c.kind, Kind::Text);
    EXPECT_EQ(c.text, "12");
    EXPECT_FLOAT_EQ(c.x, -3);
    EXPECT_FLOAT_EQ(c.y, 1);
    EXPECT_FLOAT_EQ(c.textHeight, 1);
    EXPECT_EQ(c.align, TextAlign::Right);
    EXPECT_EQ(c.color.r, 1);
    EXPECT_FALSE(c.bold);
    EXPECT_EQ(c.sortingOrder, 7);
}

struct MotionCase {
    const char* name;
    AnimationPlayer::Motion motion;
    // The scale multiplies and the other two are added to the object's own values, so 1, 0 and 0
    // mean no effect.
    float scale, rotation, yOffset;  // at a quarter cycle
};

class DrawListAnimationTest : public DrawListTest,
                              public ::testing::WithParamInterface<MotionCase> {
protected:
    void SetUp() override {
        // GetParam() is static, so the lambda can call it without capturing the fixture.
        Load([](Scene& s) {
            GameObject& o = s.Create("o");
            o.SetLocalPosition({1, 2, 0});
            o.SetLocalRotation(10);
            o.Add<Sprite>("p", Vec2{2, 1});
            o.Add<TextLabel>("t", 0.5f);
            o.Add<AnimationPlayer>(GetParam().motion);
        });
    }
};

// For Pulse the image is 2 x 1.08 = 2.16 wide and the text 0.5 x 1.08 = 0.54 high; for Spin the
// rotation is 10 - 90 = -80; for Bob y is 2 + 0.1 = 2.1. The list is read by position, image first
// and text second.
TEST_P(DrawListAnimationTest, MovesTheDrawingButNeverTheTransform) {
    engine.Frame(0.25f);
    const MotionCase& m = GetParam();
    const auto list = BuildDrawList(engine);
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& image = list.commands[0];
    const DrawCommand& text = list.commands[1];
    EXPECT_NEAR(image.width, 2 * m.scale, 1e-4);
    EXPECT_NEAR(image.height, 1 * m.scale, 1e-4);
    EXPECT_NEAR(text.textHeight, 0.5f * m.scale, 1e-4);
    EXPECT_NEAR(image.rotation, 10 + m.rotation, 1e-3);
    EXPECT_NEAR(text.rotation, 10 + m.rotation, 1e-3);
    EXPECT_NEAR(image.y, 2 + m.yOffset, 1e-4);
    EXPECT_NEAR(text.y, 2 + m.yOffset, 1e-4);
    EXPECT_FLOAT_EQ(image.x, 1);

    // Compared exactly: the motion may exist only in the draw commands, otherwise it would pile up
    // on the transform from frame to frame.
    const GameObject& o = ShownObject("o");
    EXPECT_EQ(o.localPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(o.localRotation(), 10);
    EXPECT_EQ(o.localScale(), (Vec3{1, 1, 1}));
}

// The animation is disabled in mid-motion. The drawing has to return to the object's own values
// without another frame, and not freeze where it was.
TEST_P(DrawListAnimationTest, StopsMovingTheDrawingWhenDisabled) {
    engine.Frame(0.25f);
    ShownObject("o").Get<AnimationPlayer>()->SetEnabled(false);
    const DrawCommand image = BuildDrawList(engine).commands.at(0);
    EXPECT_FLOAT_EQ(image.width, 2);
    EXPECT_FLOAT_EQ(image.rotation, 10);
    EXPECT_FLOAT_EQ(image.y, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, DrawListAnimationTest,
    ::testing::Values(MotionCase{"Pulse", AnimationPlayer::Motion::Pulse, 1.08f, 0, 0},
                      MotionCase{"Spin", AnimationPlayer::Motion::Spin, 1, -90, 0},
                      MotionCase{"Bob", AnimationPlayer::Motion::Bob, 1, 0, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

class DrawListParticleTest : public DrawListTest {
protected:
    void SetUp() override {
        Load([](Scene& s) {
            GameObject& o = s.Create("burst");
            o.SetLocalPosition({2, -1, 0});
            // The effect does not play by itself after loading; a test has to call Play() first.
            auto& effect = o.Add<ParticleEffect>();
            effect.count = 8;
            effect.duration = 1;
            effect.spread = 2;
        });
    }
    ParticleEffect& effect() { return *ShownObject("burst").Get<ParticleEffect>(); }
    std::vector<DrawCommand> Particles() { return BuildDrawList(engine).commands; }
};

float DistanceFrom(const DrawCommand& c, float x, float y) {
    return std::hypot(c.x - x, c.y - y);
}

// With a duration of 1 the three frames sample the burst at 0.25, at 0.75 and, past its end, at
// 1.25. Particle i has to be the same one in both lists, since distance and alpha are compared
// index by index.
TEST_F(DrawListParticleTest, ABurstFliesOutAndFadesWhilePlayingOnly) {
    EXPECT_TRUE(Particles().empty());
    effect().Play();
    engine.Frame(0.25f);
    const auto early = Particles();
    ASSERT_EQ(early.size(), 8u);
    engine.Frame(0.5f);
    const auto late = Particles();
    ASSERT_EQ(late.size(), 8u);
    for (std::size_t i = 0; i < early.size(); ++i) {
        EXPECT_EQ(early[i].picture, effect().picture);
        EXPECT_EQ(early[i].sortingOrder, effect().sortingOrder);
        EXPECT_GT(DistanceFrom(early[i], 2, -1), 0.1f);
        // The spread of 2 is the farthest a particle may get; the extra 0.001 allows for rounding.
        EXPECT_LE(DistanceFrom(late[i], 2, -1), 2.001f);
        EXPECT_GT(DistanceFrom(late[i], 2, -1), DistanceFrom(early[i], 2, -1));
        EXPECT_LT(late[i].color.a, early[i].color.a);
        EXPECT_LT(early[i].color.a, 255);
    }
    engine.Frame(0.5f);
    EXPECT_TRUE(Particles().empty());
}

// No frame passes between the two builds and the positions are compared exactly, so a particle's
// path has to follow from the state of the burst and not from random numbers drawn while building.
TEST_F(DrawListParticleTest, TheSameBurstLooksTheSameEveryTimeItIsDrawn) {
    effect().Play();
    engine.Frame(0.3f);
    const auto first = Particles();
    const auto second = Particles();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
    }
}

TEST_F(DrawListParticleTest, NoParticlesOfAnInactiveObject) {
    effect().Play();
    // At 0.1 of a duration of 1 the burst is still running, so only the inactive object explains
    // the empty list.
    engine.Frame(0.1f);
    ShownObject("burst").SetActive(false);
    EXPECT_TRUE(Particles().empty());
}

TEST_F(DrawListTest, TheViewIsTheMainCamerasRectangleAndBackground) {
    Load([](Scene& s) {
        GameObject& o = s.Create("camera");
        o.SetLocalPosition({2, 1, -10});
        auto& camera = o.Add<Camera>();
        camera.orthographicSize = 3;
        camera.background = {10, 20, 30};
    });
    const DrawView view = BuildDrawList(engine).view;
    EXPECT_FLOAT_EQ(view.centerX, 2);
    EXPECT_FLOAT_EQ(view.centerY, 1);
    EXPECT_FLOAT_EQ(view.halfHeight, 3);
    // The width follows from the height and a 16:9 screen: 3 x 16 / 9 is about 5.33.
    EXPECT_FLOAT_EQ(view.halfWidth, 3 * 16.f / 9);
    EXPECT_EQ(view.background.r, 10);
    EXPECT_EQ(view.background.g, 20);
    EXPECT_EQ(view.background.b, 30);
}

TEST_F(DrawListTest, WithoutACameraTheViewIsTenUnitsHighAroundTheOrigin) {
    Load([](Scene& s) { AddSprite(s, "a", 0); });
    const DrawView view = BuildDrawList(engine).view;
    EXPECT_FLOAT_EQ(view.centerX, 0);
    EXPECT_FLOAT_EQ(view.halfHeight, 5);
}

}  // namespace
