/*
 * Checks tweens, which move, scale or slide an object over scaled time. The fixture loads a scene
 * with one box and steps the engine in fixed frames, so each test can work out where the box
 * should be after a given time. Easing and looping are covered by a table of cases; delay, pause,
 * cancelling and the object's end have tests of their own. Tolerances allow for a tween being a
 * frame early or late.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/ui_panel.hpp"

using namespace platform;

namespace {

constexpr float kStep = 1 / 60.f;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        // The z of 5 lets a test notice a move in x and y that also resets the depth.
        engine.RegisterScene("T", [](Scene& s) { s.Create("box").SetLocalPosition({0, 0, 5}); });
        engine.LoadSceneNow("T");
    }
    GameObject& box() { return *engine.scene().roots()[0]; }
    // Runs frames for that many seconds; a tween made between frames starts with the next one.
    void RunTo(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) engine.Frame(kStep);
    }
    Engine engine;
};

struct EaseCase {
    Ease ease;
    LoopType loop;
    double at;
    float expectedX;
};

class TweenPositions : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenPositions, XAtChosenTime) {
    const EaseCase c = GetParam();
    engine.tweens().MoveTo(box(), {10, 0}, 1.0).SetEase(c.ease).SetLoop(c.loop);
    RunTo(c.at);
    EXPECT_NEAR(box().position().x, c.expectedX, 0.02f);
    EXPECT_FLOAT_EQ(box().position().z, 5);  // z is left as it was
}

std::string CaseName(const ::testing::TestParamInfo<EaseCase>& info) {
    // Both tables are indexed by the enum's value, so they must follow the order of Ease and
    // LoopType, and a new enumerator needs an entry here. The time is written in hundredths, 2.25
    // as "225cs", because a test name may not hold a decimal point.
    static const char* eases[] = {"Linear", "Spring", "InOutSine"};
    static const char* loops[] = {"Once", "PingPong", "Loop"};
    return std::string(eases[static_cast<int>(info.param.ease)]) +
           loops[static_cast<int>(info.param.loop)] + "At" +
           std::to_string(static_cast<int>(info.param.at * 100)) + "cs";
}

// The box goes from 0 to 10 in one second. InOutSine at 0.25 gives 10 * (1 - cos(pi / 4)) / 2 =
// 1.4645. PingPong at 1.5 is halfway back, so 5, and at 2.25 a quarter into its third leg, so 2.5.
// Loop at 1.25 has jumped back to 0 and covered a quarter again.
INSTANTIATE_TEST_SUITE_P(EasesAndLoops, TweenPositions,
                         ::testing::Values(EaseCase{Ease::Linear, LoopType::None, 0.25, 2.5f},
                                           EaseCase{Ease::Linear, LoopType::None, 3.0, 10.f},
                                           EaseCase{Ease::InOutSine, LoopType::None, 0.25, 1.4645f},
                                           EaseCase{Ease::InOutSine, LoopType::None, 0.5, 5.f},
                                           // the spring is past the end before it settles
                                           EaseCase{Ease::Spring, LoopType::None, 0.5, 10.5102f},
                                           EaseCase{Ease::Spring, LoopType::None, 1.0, 10.f},
                                           EaseCase{Ease::Linear, LoopType::PingPong, 1.5, 5.f},
                                           EaseCase{Ease::Linear, LoopType::PingPong, 2.25, 2.5f},
                                           EaseCase{Ease::Linear, LoopType::Loop, 1.25, 2.5f}),
                         CaseName);

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartIsTakenWhenTheDelayEnds) {
    engine.tweens().MoveTo(box(), {10, 0}, 1.0).SetDelay(0.5);
    RunTo(0.25);
    box().SetPosition({4, 0, 5});  // moved by hand during the delay
    // The first 0.25 s ends the delay and the other 0.5 s is half the move: from 4 that gives 7,
    // where a start taken at creation would give 5.
    RunTo(0.25 + 0.5);
    EXPECT_NEAR(box().position().x, 4 + (10 - 4) * 0.5, 0.15f);
}

TEST_F(TweenTest, MoveFromJumpsThereAndGlidesBackForEverWhenLooped) {
    box().SetPosition({2, 3, 5});
    engine.tweens().MoveFrom(box(), {1.8f, 3}, 1.0).SetLoop(LoopType::Loop);
    RunTo(0.5);
    EXPECT_NEAR(box().position().x, 1.9f, 0.01f);
    // 29 frames after the first 30 leave the tween one frame short of its end, and the single
    // frame below wraps it back to 1.8.
    RunTo(0.49);
    EXPECT_NEAR(box().position().x, 2.0f, 0.01f);
    RunTo(0.02);
    EXPECT_NEAR(box().position().x, 1.8f, 0.01f);
}

TEST_F(TweenTest, CountsScaledTimeSoPauseHaltsIt) {
    engine.tweens().MoveTo(box(), {10, 0}, 1.0);
    RunTo(0.5);
    engine.SetTimeScale(0);
    RunTo(3);
    EXPECT_NEAR(box().position().x, 5, 0.2f);
}

TEST_F(TweenTest, ASwitchedOffTweenStopsWhereItIs) {
    // A ping-pong loop has no end of its own, so only the Cancel below can explain that it no
    // longer runs.
    auto id = engine.tweens().ScaleTo(box(), {2, 2}, 1.0).SetLoop(LoopType::PingPong).id();
    RunTo(0.5);
    const float held = box().localScale().x;
    engine.tweens().Cancel(id);
    RunTo(0.5);
    EXPECT_FLOAT_EQ(box().localScale().x, held);
    EXPECT_FALSE(engine.tweens().IsRunning(id));
}

TEST_F(TweenTest, EndsWithItsObject) {
    engine.tweens().MoveTo(box(), {10, 0}, 1.0);
    engine.scene().Destroy(box());
    RunTo(0.1);
    // A one-second tween cannot have finished in 0.1 s, so the empty list shows that it went with
    // the box.
    EXPECT_EQ(engine.tweens().size(), 0);
}

TEST_F(TweenTest, SlidesAUiPanelsX) {
    auto& panel = box().Add<UiPanel>();
    panel.SetAnchoredX(-615);
    engine.tweens().PanelXTo(box(), 0, 2.0).SetDelay(1.1);
    RunTo(2.1);
    // After the delay of 1.1 s, one of the two seconds has passed: half of -615 is left. One frame
    // moves the panel by about 5, hence the tolerance of 6.
    EXPECT_NEAR(panel.anchoredX(), -307.5f, 6);
    RunTo(1.0);
    EXPECT_FLOAT_EQ(panel.anchoredX(), 0);
    EXPECT_FLOAT_EQ(box().localPosition().x, 0);
}

}  // namespace
