#include <string>

#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"

// The price bubble of a buy button: a coin and the price on a green plate with its point to
// the button, pulsing gently so that a child sees it is there to be tapped. It is a fingertip
// target of its own (at least 19 x 10.5 mm), away from the button it belongs to.

namespace {
constexpr platform::Vec2 kBubbleSize{1.6f, 0.9f};
constexpr platform::Vec2 kBubbleCoinSize{0.48f, 0.48f};
constexpr float kBubbleCoinX = -0.4f;
constexpr float kBubblePriceX = 0.27f;
constexpr float kBubbleInsideY = -0.07f;  // the plate's middle, below the point
constexpr float kBubblePriceHeight = 0.42f;
constexpr float kBubblePriceWidth = 0.75f;
}  // namespace

ShopOffer& AskBeforeBuying(CounterParts& parts, platform::GameObject& button, ShopOffer::Item item,
                           platform::Vec2 bubbleAt, int order, float scale) {
    const platform::Vec2 size{kBubbleSize.x * scale, kBubbleSize.y * scale};
    platform::Scene& s = *parts.scene;
    auto& offer = button.Add<ShopOffer>();
    offer.item = item;
    // The button's taps go to its offer, not straight to the till.
    if (auto* press = button.Get<platform::SpriteButton>()) {
        press->target = button.ref();
        press->message = "OfferTapped";
    }

    platform::GameObject& bubble = pieces::Picture(s, button.parent(), button.name + "Bubble",
                                                   "counter/price_bubble", bubbleAt, size, order);
    bubble.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse);
    pieces::MakeTappable(bubble, button, "ConfirmPurchase", size);
    pieces::Picture(s, &bubble, button.name + "BubbleCoin", "counter/icon_coin",
                    {bubbleAt.x + kBubbleCoinX * scale, bubbleAt.y + kBubbleInsideY * scale},
                    {kBubbleCoinSize.x * scale, kBubbleCoinSize.y * scale}, order + 1);
    offer.priceLabels.push_back(
        pieces::FitIn(
            pieces::Text(s, &bubble, button.name + "BubblePrice", "",
                         {bubbleAt.x + kBubblePriceX * scale, bubbleAt.y + kBubbleInsideY * scale},
                         kBubblePriceHeight * scale, order + 1),
            kBubblePriceWidth * scale)
            .GetRef<platform::TextLabel>());
    bubble.SetActive(false);
    offer.bubble = bubble.ref();
    parts.ShopOffers.push_back(&offer);
    return offer;
}
