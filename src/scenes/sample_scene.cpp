/*
 * Builds a demonstration scene that uses the engine's tweens, animations, particles, buttons,
 * slider and labels side by side. Two small scripts give it behaviour: TapCounter answers the
 * button's message, and LoadingBarFill moves the bar every frame from the engine's clock. Both
 * reach other objects through refs set while the scene is built, so the greeting and the bar's
 * fill must exist before those refs are taken. The belt and the badge run on tweens alone.
 */
#include "scenes/sample_scene.hpp"

#include <cmath>
#include <string>

#include "language/current_language.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_slider.hpp"
#include "platform/engine.hpp"
#include "platform/particle_effect.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "scenes/scene_pieces.hpp"

using namespace platform;

namespace {

// Shared by the bar's pictures and by the sum in LoadingBarFill::Update, which keeps the fill's
// left end in place only if both use the same width.
constexpr float kBarWidth = 6;
constexpr double kBarFillSeconds = 4;

// The button's own script: every tap counts, shows the count and sets off a burst of stars.
class TapCounter : public Cloneable<TapCounter, Script> {
public:
    ObjectRef greeting;
    int taps = 0;

    const char* TypeName() const override { return "TapCounter"; }

protected:
    void Messages(MessageTable& table) override {
        table.On("SayHello", [this] { CountTap(); });
    }

private:
    // The count goes up first, so the first tap already reads 1. The greeting and the stars are
    // each looked up and skipped if absent, so a tap still counts without them.
    void CountTap() {
        ++taps;
        if (GameObject* g = greeting.get())
            if (auto* label = g->Get<TextLabel>())
                label->SetText(language::Text("you_tapped", taps));
        if (auto* stars = gameObject().Get<ParticleEffect>()) stars->Play();
    }
};

// Fills the slider again and again, as a loading bar would, and stretches the bar's fill
// from its left end.
class LoadingBarFill : public Cloneable<LoadingBarFill, Script> {
public:
    ObjectRef fill;

    const char* TypeName() const override { return "LoadingBarFill"; }

    void Update() override {
        // Looked up anew each frame; without a slider or a fill the frame is skipped.
        auto* slider = gameObject().Get<CanvasSlider>();
        GameObject* f = fill.get();
        if (!slider || !f) return;
        // The remainder after whole rounds is the filled part. At 5 seconds, 5 / 4 = 1.25 leaves
        // 0.25, a quarter full; at 8 seconds it is back to 0.
        slider->SetValue(
            static_cast<float>(std::fmod(engine().time().scaledTime / kBarFillSeconds, 1.0)));
        const float part = slider->fraction();
        f->SetLocalScale({part, 1, 1});
        // Scaling shrinks the fill around its centre, so the centre moves left by half of the
        // missing width. With part = 0.25 the fill is 1.5 wide and its centre is at -2.25, which
        // keeps its left end at -3, the end of the bar.
        f->SetLocalPosition({-kBarWidth / 2 * (1 - part), 0, 0});
    }
};

// Takes the size before the place, the other way round from pieces::Picture; swapping the two
// still compiles.
GameObject& AddPicture(Scene& s, const char* name, const char* picture, Vec2 size, Vec2 at,
                       int order) {
    return pieces::Picture(s, nullptr, name, picture, at, size, order);
}

GameObject& AddLabel(Scene& s, const char* name, const std::string& text, float height, Vec2 at,
                     int order) {
    return pieces::Text(s, nullptr, name, text, at, height, order);
}

// Goods spring in along the belt, one after another.
void AddBelt(Scene& s) {
    AddPicture(s, "Belt", "counter/belt", {9, 1.5f}, {-3, -0.9f}, 0);
    const struct {
        const char* name;
        const char* picture;
    } goods[] = {
        {"Apple", "goods/apple"}, {"Banana", "goods/banana"}, {"Milk", "goods/milk_carton"}};
    for (int i = 0; i < 3; ++i) {
        // All three start at x = -11, beyond the view's left edge at about -8.9, and stop at -5.5,
        // -3.3 and -1.1 on the belt. The delays of 0, 0.3 and 0.6 seconds make them come in turn.
        GameObject& item =
            AddPicture(s, goods[i].name, goods[i].picture, {1.4f, 1.4f}, {-11, 0.3f}, 5);
        s.engine()
            .tweens()
            .MoveTo(item, {-5.5f + 2.2f * i, 0.3f}, 1.2)
            .SetEase(Ease::Spring)
            .SetDelay(0.3 * i);
    }
}

void AddStarBadge(Scene& s) {
    GameObject& badge = AddPicture(s, "Star Badge", "sample/star_badge", {2, 2}, {5.6f, 1.2f}, 5);
    s.engine()
        .tweens()
        .ScaleTo(badge, {1.2f, 1.2f}, 0.8)
        .SetLoop(LoopType::PingPong)
        .SetEase(Ease::InOutSine);
}

void AddButton(Scene& s, GameObject& greeting) {
    const Vec2 at = kSampleButtonPosition;
    GameObject& button =
        AddPicture(s, "Hello Button", "counter/button_round", {1.8f, 1.8f}, at, 10);
    button.Add<BoxCollider2D>(Vec2{1.8f, 1.8f});
    // The button is its own target, because TapCounter sits on the same object; the particle
    // effect must be there too, since CountTap looks for it on its own object.
    button.Add<SpriteButton>(button.ref(), "SayHello");
    button.Add<AnimationPlayer>(AnimationPlayer::Motion::Pulse);
    button.Add<ParticleEffect>();
    button.Add<TapCounter>().greeting = greeting.ref();
    GameObject& label = pieces::Text(s, &button, "Label", language::Text("tap"), at, 0.45f, 11,
                                     {255, 255, 255, 255});
    pieces::FitIn(label, 1.6f);

    // At the scene's top level and not under the button, so the button's pulse does not move or
    // scale the hand.
    GameObject& hand =
        AddPicture(s, "Hint Hand", "counter/hand", {1.2f, 1.2f}, at + Vec2{-1.7f, -0.5f}, 12);
    hand.Add<AnimationPlayer>(AnimationPlayer::Motion::Bob).speed = 1.5f;
}

void AddLoadingBar(Scene& s) {
    GameObject& bar =
        AddPicture(s, "Loading Bar", "menu/loading_bar_back", {kBarWidth, 0.6f}, {-4, -3.9f}, 20);
    bar.Add<CanvasSlider>(0.f, 1.f);
    // A child of the bar, so the local positions that LoadingBarFill sets count from the bar's
    // centre.
    GameObject& fill = pieces::Picture(s, &bar, "Fill", "menu/loading_bar_fill", {-4, -3.9f},
                                       {kBarWidth, 0.6f}, 21);
    bar.Add<LoadingBarFill>().fill = fill.ref();
    GameObject& caption =
        AddLabel(s, "Loading Caption", language::Text("loading"), 0.35f, {-7, -3.2f}, 22);
    // With left alignment the text starts at its place, x = -7, which is the bar's left end: -4 -
    // 6 / 2.
    caption.Get<TextLabel>()->align = TextAlign::Left;
}

void BuildSample(Scene& s) {
    pieces::MainCamera(s);
    AddPicture(s, "Background", "counter/background", {16 * 10 / 9.f, 10}, {0, 0}, -100);
    AddPicture(s, "Logo Plate", "menu/logo_plate", {7, 1.75f}, {0, 3.7f}, 1);
    pieces::FitIn(AddLabel(s, "Title", language::Text("title"), 0.8f, {0, 3.7f}, 2), 5.6f);
    // Made before the button, whose script needs a ref to it.
    GameObject& greeting =
        AddLabel(s, "Greeting", language::Text("tap_the_button"), 0.45f, {0, 2.2f}, 2);
    AddBelt(s);
    AddStarBadge(s);
    AddButton(s, greeting);
    AddLoadingBar(s);
}

}  // namespace

void RegisterSampleScene(Engine& engine) {
    engine.RegisterScene("Sample", BuildSample);
}
