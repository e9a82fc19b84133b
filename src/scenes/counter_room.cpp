#include "platform/particle_effect.hpp"
#include "platform/sprite_animator.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"

// The shop behind the till, the counter desk with the belt on it, and the till machine whose
// small display shows the running total. The goods ride at y -1.63, so the belt's surface lies
// just under them; the machine stands under the place where the bill comes out, (1.1, -0.45),
// just left of the keypad.

namespace {
using namespace counter_order;
using pieces::Picture;

constexpr float kBeltFramesPerSecond = 8;
}  // namespace

void BuildCounterRoom(CounterParts& parts, const CounterSettings& settings) {
    platform::Scene& s = *parts.scene;
    Picture(s, parts.root, "Background", "counter/background", {0, 0}, pieces::kViewSize,
            kBackground)
        .Get<platform::Sprite>()
        ->tint = settings.backgroundTint;
    Picture(s, parts.root, "CounterDesk", "counter/counter_desk", {0, -3.55f}, {17.9f, 2.9f},
            kDesk);

    platform::GameObject& belt = Picture(s, parts.root, "ProductSlider", "counter/belt",
                                         {-4.6f, -2.25f}, {8.6f, 0.6f}, kBelt);
    belt.Add<platform::SpriteAnimator>(
        std::vector<std::string>{"counter/belt", "counter/belt_frame_2"}, kBeltFramesPerSecond);
    parts.ProductSlider = &belt;

    parts.SmallMachine = &Picture(s, parts.root, "TillMachine", "counter/till_machine",
                                  {1.2f, -1.95f}, {2.2f, 2.2f}, kMachine);
    parts.SmallMachinetxt = &pieces::FitIn(
        pieces::Text(s, parts.root, "SmallMachinetxt", "", {1.58f, -1.29f}, 0.25f, kMachine + 1),
        0.6f);  // the till's little screen

    platform::GameObject& burst =
        pieces::Place(s, parts.root, "BagBuyParti", counter_place::kSmallBag);
    burst.Add<platform::ParticleEffect>();
    parts.BagBuyParti = &burst;
}
