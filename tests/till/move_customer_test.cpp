/*
 * Drives MoveCustomer in a small scene built afresh for each test and checks how it walks a
 * customer with a cart. The constructor wires the figure, cart and tyres into the component; the
 * tests then call its direction methods and run frames to see what moved. Cart and tyres are
 * children of the figure, so they travel with it.
 */
#include <gtest/gtest.h>

#include "platform/animation_player.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "till/move_customer.hpp"

using namespace platform;

namespace {

constexpr float kStep = 1 / 60.f;

class WalkingCustomerTest : public ::testing::Test {
protected:
    WalkingCustomerTest() {
        engine.RegisterScene("Shop", [](Scene& s) {
            GameObject& figure = s.Create("Customer");
            figure.Add<Sprite>("customers/customer_1_a", Vec2{1, 2});
            // Stopped from the start, so finding it playing later shows that the walk started it.
            figure.Add<SpriteAnimator>(std::vector<std::string>{"a", "b"}, 6).Stop();
            // The written return type keeps this a reference; a deduced one would hand back a copy
            // of the GameObject.
            auto part = [&](const char* name, float x) -> GameObject& {
                GameObject& p = figure.AddChild(name);
                p.SetLocalPosition({x, 0, 0});
                p.Add<Sprite>(name, Vec2{1, 1});
                return p;
            };
            GameObject& cart = part("Cart", 2);
            GameObject& upperCart = part("UpperCart", 2.2f);
            GameObject& tyreBack = part("tyreBack", 1.5f);
            tyreBack.Add<AnimationPlayer>(AnimationPlayer::Motion::Spin, false);
            GameObject& tyreFront = part("tyreFront", 2.5f);
            tyreFront.Add<AnimationPlayer>(AnimationPlayer::Motion::Spin, false);
            auto& walk = s.Create("Walk").Add<MoveCustomer>();
            walk.Customer = figure.ref();
            walk.Cart = cart.ref();
            walk.UpperCart = upperCart.ref();
            walk.tyreBack = tyreBack.ref();
            walk.tyreFront = tyreFront.ref();
        });
        engine.LoadSceneNow("Shop");
        engine.Frame(kStep);
    }
    MoveCustomer& walk() { return *engine.Find("Walk")->Get<MoveCustomer>(); }
    GameObject& ShownObject(const char* name) { return *engine.Find(name); }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
    Engine engine;
};

TEST_F(WalkingCustomerTest, WalksAFixedStepPerFrameOnlyAtTimeScaleOne) {
    walk().RightMoving();
    RunFrames(10);
    EXPECT_NEAR(ShownObject("Customer").position().x, 0.5f, 1e-4);
    // Ten frames at scale 1 cover 0.5, so 0.05 each. Steps scaled by time would bring the figure
    // to 0.75 here, but it must not move at all.
    engine.SetTimeScale(0.5f);
    RunFrames(10);
    EXPECT_NEAR(ShownObject("Customer").position().x, 0.5f, 1e-4);
    engine.SetTimeScale(1);
    RunFrames(10);
    EXPECT_NEAR(ShownObject("Customer").position().x, 1.0f, 1e-4);
    EXPECT_TRUE(ShownObject("tyreFront").Get<AnimationPlayer>()->enabled());
    EXPECT_TRUE(ShownObject("Customer").Get<SpriteAnimator>()->playing());
}

TEST_F(WalkingCustomerTest, TheCartShiftsOnlyWhenTheDirectionChangesSides) {
    // No frame runs in this test, so the figure stays at 0 and any change in the cart's position
    // is the side shift alone.
    const float cartX = ShownObject("Cart").position().x;
    walk().RightMoving();  // already placed for walking right: mirrored, not shifted
    EXPECT_FLOAT_EQ(ShownObject("Cart").position().x, cartX);
    EXPECT_TRUE(ShownObject("Cart").Get<Sprite>()->flipX);
    walk().StopMoving();
    walk().LeftMoving();
    // A repeated call must not shift again: the cart goes from 2 to -1.8, and a second shift would
    // put it at -5.6.
    walk().LeftMoving();
    EXPECT_FLOAT_EQ(ShownObject("Cart").position().x, cartX - 3.8f);
    EXPECT_FLOAT_EQ(ShownObject("tyreBack").position().x, 1.5f + 0.84f);
    EXPECT_EQ(MoveCustomer::MoveCart, 1);
    EXPECT_TRUE(ShownObject("Customer").Get<Sprite>()->flipX);
    walk().RightMoving();
    EXPECT_FLOAT_EQ(ShownObject("Cart").position().x, cartX);
    EXPECT_EQ(MoveCustomer::MoveCart, 0);
}

TEST_F(WalkingCustomerTest, BothWaysAtOnceStandsStillWhileAnimating) {
    walk().RightMoving();
    walk().LeftMoving();
    RunFrames(10);
    EXPECT_NEAR(ShownObject("Customer").position().x, 0, 1e-4);
    walk().StopMoving();
    EXPECT_FALSE(ShownObject("tyreBack").Get<AnimationPlayer>()->enabled());
    EXPECT_FALSE(ShownObject("Customer").Get<SpriteAnimator>()->playing());
}

TEST_F(WalkingCustomerTest, StopForeverFreezesEverything) {
    MoveCustomer::StopForever = true;
    walk().RightMoving();
    // Five steps of 0.05 would otherwise have carried the figure to 0.25.
    RunFrames(5);
    EXPECT_FLOAT_EQ(ShownObject("Customer").position().x, 0);
    EXPECT_FALSE(walk().MovingRight);
}

}  // namespace
