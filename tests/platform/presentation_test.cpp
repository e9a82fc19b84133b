#include <gtest/gtest.h>

#include <memory>

#include "platform/animation_player.hpp"
#include "support/engine_fixture.hpp"

// The parts that only show (pulses, spins, particles) or sound go on by the engine's own list
// of them, not by a walk of the scene.

namespace {

using platform::AnimationPlayer;

class Presentation : public EngineTest {};

TEST_F(Presentation, AHiddenPulseKeepsItsBeatAndAPartTakenOffStops) {
    Load([](platform::Scene& s) {
        s.Create("Shown").Add<AnimationPlayer>();
        s.Create("Holder").AddChild("Hidden").Add<AnimationPlayer>();
        s.Create("Taken").Add<AnimationPlayer>();
    });
    Object("Holder").SetActive(false);
    std::shared_ptr<platform::Component> taken =
        Object("Taken").Get<AnimationPlayer>()->shared_from_this();
    RunFrames(30);
    Object("Taken").Remove(*taken);
    const float takenAt = static_cast<AnimationPlayer&>(*taken).clock();
    RunFrames(30);

    const float shown = Object("Shown").Get<AnimationPlayer>()->clock();
    EXPECT_NEAR(shown, 60 * kFrame, 1e-4);
    EXPECT_EQ(Object("Hidden").Get<AnimationPlayer>()->clock(), shown);
    EXPECT_NEAR(takenAt, 30 * kFrame, 1e-4);
    EXPECT_EQ(static_cast<AnimationPlayer&>(*taken).clock(), takenAt);
}

// A copy made from a template during play is advanced like the scene's own parts.
TEST_F(Presentation, ACopyOfATemplatePulsesFromItsFirstFrame) {
    Load([](platform::Scene& s) { s.CreateTemplate("Key").Add<AnimationPlayer>(); });
    platform::GameObject& copy = engine.scene().Instantiate(*engine.scene().templates()[0], {}, 0);
    RunFrames(10);
    EXPECT_NEAR(copy.Get<AnimationPlayer>()->clock(), 10 * kFrame, 1e-4);
    EXPECT_EQ(engine.scene().templates()[0]->Get<AnimationPlayer>()->clock(), 0);
}

}  // namespace
