/*
 * Builds a small word scene and steps the engine at 60 frames a second to watch words fly to
 * places and to tapped buttons. Load creates the objects and puts in a known order before the
 * first frame; TapButton and RunSeconds then drive the scene, and WordAtOrder turns a position in
 * the order into the word object. A last test measures the ScaleAnimation pulse in a scene of its
 * own.
 */
#include <gtest/gtest.h>

#include "core/button_press_record.hpp"
#include "extras/move_next_word_to_place.hpp"
#include "extras/my_scene.hpp"
#include "extras/rand_unique_number.hpp"
#include "extras/scale_animation.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/sprite_button.hpp"

using namespace platform;

namespace {

constexpr float kStep = 1 / 60.f;

// Words in a row at y 0, places at y 3, word buttons at y -3 (each pressable).
class WordPlacementTest : public ::testing::Test {
protected:
    void Load(int words) {
        InstallButtonPressRecord();
        engine.RegisterScene("W", [words](Scene& s) {
            GameObject& sceneObject = s.Create("MyScene");
            auto& order = s.Create("order").Add<RandUniqueNumber>();
            order.randnumbers.assign(words, 0);
            auto& my = sceneObject.Add<MyScene>();
            my.UniqueObj = order.gameObject().GetRef<RandUniqueNumber>();
            for (int i = 0; i < words; ++i) {
                GameObject& w = s.Create("word" + std::to_string(i));
                w.SetPosition({i * 2.f, 0, 0});
                my.Words.push_back(w.ref());
                GameObject& b = s.Create("button" + std::to_string(i));
                b.SetPosition({i * 2.f, -3, 0});
                b.Add<BoxCollider2D>(Vec2{1, 1});
                b.Add<SpriteButton>(sceneObject.ref(), "ClickTextBtn");
            }
            for (int k = 0; k < 3; ++k) {
                GameObject& p = s.Create("place" + std::to_string(k));
                p.SetPosition({k * 3.f, 3, 0});
                my.Places.push_back(p.ref());
            }
        });
        engine.LoadSceneNow("W");
        // The order holds values up to 58; a scene of fewer words uses an order made for it.
        std::vector<int> permutation;
        // For 6 words this gives 3, 2, 1, 0, 5, 4. Each index comes up once as long as words is no
        // multiple of 5; 5 words would give 3 five times.
        for (int i = 0; i < words; ++i) permutation.push_back((i * 5 + 3) % words);
        // This has to be in place before the frame below: an order value of 58 would point past
        // the end of a six-word list.
        order().randnumbers = permutation;
        engine.Frame(kStep);
    }
    RandUniqueNumber& order() { return *engine.Find("order")->Get<RandUniqueNumber>(); }
    MyScene& my() { return *engine.Find("MyScene")->Get<MyScene>(); }
    GameObject& WordAtOrder(int position) { return *my().Words[order().randnumbers[position]]; }
    void RunSeconds(double seconds) {
        // The cast cuts off the fraction. As a float kStep is slightly more than 1/60, so one
        // second gives 59 frames; the frame that Load or TapButton ran just before makes it 60.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) engine.Frame(kStep);
    }
    void TapButton(int i) {
        const Vec2 at{i * 2.f, -3};
        engine.pointer().Press(at);
        engine.pointer().Release(at);
        engine.Frame(kStep);
    }
    Engine engine;
};

TEST_F(WordPlacementTest, FirstThreeWordsFlyToTheirPlacesThenTapsSendPositionsFourAndFive) {
    Load(6);
    RunSeconds(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(WordAtOrder(k).position().x, k * 3.f, 1e-3) << k;
        EXPECT_NEAR(WordAtOrder(k).position().y, 3, 1e-3) << k;
    }
    const Vec3 fourthStays = WordAtOrder(3).position();
    TapButton(0);
    RunSeconds(1);
    // Roots stand in the order Load creates them: MyScene 0, order 1, word0 2, button0 3.
    EXPECT_FALSE(engine.scene().roots()[3]->activeSelf());  // button0 switched off
    // Position 4 of the order is word5, which started at (10, 0) and ends where button0 stood.
    EXPECT_NEAR(WordAtOrder(4).position().y, -3, 1e-3);
    EXPECT_NEAR(WordAtOrder(4).position().x, 0, 1e-3);
    TapButton(1);
    RunSeconds(1);
    EXPECT_NEAR(WordAtOrder(5).position().x, 2, 1e-3);
    EXPECT_EQ(my().count, 6);
    TapButton(2);  // the words are used up: the tap only hides the button
    RunSeconds(1);
    EXPECT_EQ(my().count, 6);
    EXPECT_EQ(WordAtOrder(3).position(), fourthStays);
}

TEST_F(WordPlacementTest, WithFourWordsTapsOnlyHideButtons) {
    Load(4);
    RunSeconds(1);
    TapButton(1);
    RunSeconds(1);
    EXPECT_EQ(my().count, 4);
    // Four words fill positions 0 to 3 only, so a tap finds no position 4 to send.
    for (auto& w : my().Words) EXPECT_EQ(w->Get<MoveNextWordToPlace>(), nullptr);
}

TEST(ScaleAnimationPulse, PulsesBetweenItsScaleAndOneTenthMoreHalfASecondEachWay) {
    Engine engine;
    engine.RegisterScene("P", [](Scene& s) { s.Create("item").Add<ScaleAnimation>(); });
    engine.LoadSceneNow("P");
    GameObject& item = *engine.scene().roots()[0];
    float biggest = 0, smallest = 10;
    // 120 frames are two seconds, enough for two full pulses of half a second up and half a second
    // down.
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kStep);
        biggest = std::max(biggest, item.localScale().x);
        smallest = std::min(smallest, item.localScale().x);
    }
    EXPECT_NEAR(biggest, 1.1f, 0.005f);
    EXPECT_NEAR(smallest, 1.0f, 0.005f);
    item.Get<ScaleAnimation>()->SetEnabled(false);  // the pulse is the tween's, not the script's
    EXPECT_EQ(engine.tweens().CountFor(item), 1);
}

}  // namespace
