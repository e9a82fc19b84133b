#include "platform/particle_effect.hpp"
#include "platform/sprite_animator.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"

// The shop behind the till, the counter desk with the belt on it, and the till machine whose
// small display shows the running total. The goods ride at y -1.63, so the belt's surface lies
// just under them; the machine stands where the bill comes out at (3.24, -0.51).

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
                                         {-3.3f, -2.25f}, {10.6f, 0.6f}, kBelt);
    belt.Add<platform::SpriteAnimator>(
        std::vector<std::string>{"counter/belt", "counter/belt_frame_2"}, kBeltFramesPerSecond);
    parts.ProductSlider = &belt;

    parts.SmallMachine = &Picture(s, parts.root, "TillMachine", "counter/till_machine",
                                  {3.35f, -2.0f}, {2.5f, 2.5f}, kMachine);
    parts.SmallMachinetxt =
        &pieces::Text(s, parts.root, "SmallMachinetxt", "", {3.78f, -1.25f}, 0.28f, kMachine + 1);

    platform::GameObject& burst =
        pieces::Place(s, parts.root, "BagBuyParti", counter_place::kSmallBag);
    burst.Add<platform::ParticleEffect>();
    parts.BagBuyParti = &burst;
}
