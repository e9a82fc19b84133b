/*
 * Checks which sounds are played when a button is pressed, and that effects leave music alone. The
 * scene holds a button whose message goes to a second object, and a tap is a press and release at
 * the button's place followed by one frame. The silent audio device counts plays and remembers the
 * last clip.
 */
#include <gtest/gtest.h>

#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/script.hpp"
#include "platform/sprite_button.hpp"

using namespace platform;

namespace {

class Silent : public Cloneable<Silent, Script> {
public:
    const char* TypeName() const override { return "Silent"; }

protected:
    void Messages(MessageTable& t) override {
        // Does nothing, but gives the button's message a handler to reach.
        t.On("Ring", [] {});
    }
};

// A pressable button and the silent device that hears what the game plays.
class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest() {
        engine.services().buttonSound = "Sounds/key_click";
        engine.RegisterScene("B", [](Scene& s) {
            GameObject& target = s.Create("target");
            target.Add<Silent>();
            GameObject& button = s.Create("button");
            button.Add<BoxCollider2D>(Vec2{1, 1});
            button.Add<SpriteButton>(target.ref(), "Ring");
        });
        engine.LoadSceneNow("B");
        engine.Frame(1 / 60.f);
    }
    // The cast is unchecked, so it holds only while the engine's audio device is a SilentAudio.
    SilentAudio& audio() { return static_cast<SilentAudio&>(engine.services().audio()); }
    void Tap() {
        engine.pointer().Press({0, 0});
        engine.pointer().Release({0, 0});
        engine.Frame(1 / 60.f);
    }
    Engine engine;
};

TEST_F(SoundEffectsTest, AButtonThatTakesThePressClicks) {
    Tap();
    EXPECT_EQ(audio().playCount(), 1);
    EXPECT_EQ(audio().lastClip(), "Sounds/key_click");
}

TEST_F(SoundEffectsTest, ADisabledButtonStaysSilent) {
    engine.Find("button")->Get<SpriteButton>()->SetEnabled(false);
    Tap();
    EXPECT_EQ(audio().playCount(), 0);
}

TEST_F(SoundEffectsTest, EffectsNeverTakeTheVoiceOfAnAudioSource) {
    // The music's voice is its object's number; effects must leave it playing.
    audio().Play(42, "Sounds/shop_tune", true, 1.5f, 1);
    // Twenty effects are started with no frame between them, so none gets a frame in which to end
    // and free its voice.
    for (int i = 0; i < 20; ++i) engine.services().PlayEffect("Sounds/pop");
    EXPECT_TRUE(audio().IsPlaying(42));
}

}  // namespace
