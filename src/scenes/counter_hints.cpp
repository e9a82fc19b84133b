#include "platform/animation_player.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"

// The hint hands that show a child what to do next. The hand picture points up and to the left;
// a quarter turn to the left makes it point down-left, a half turn down-right. Every hand bobs
// and starts hidden: the scripts show each one at its step.

namespace {
constexpr platform::Vec2 kHandSize{1.1f, 1.1f};
constexpr float kPointsUpLeft = 0;
constexpr float kPointsDownLeft = 90;
constexpr float kPointsDownRight = 180;
constexpr float kPointsUpRight = -90;

platform::GameObject& Hand(CounterParts& parts, const char* name, platform::Vec2 at,
                           float rotation) {
    platform::GameObject& hand = pieces::Picture(*parts.scene, parts.root, name, "counter/hand", at,
                                                 kHandSize, counter_order::kHint);
    hand.SetLocalRotation(rotation);
    hand.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob);
    hand.SetActive(false);
    return hand;
}
}  // namespace

void BuildHints(CounterParts& parts) {
    // Read the price on the tag...
    parts.EnterAmountandPlus =
        &Hand(parts, "EnterAmountandPlus", {-0.36f, -0.75f}, kPointsDownLeft);
    // ...drag the goods into the bag...
    parts.HandProductToBagIndication =
        &Hand(parts, "HandProductToBagIndication", {-0.6f, -0.5f}, kPointsUpRight);
    // ...tap the customer...
    parts.TapOnCustomer = &Hand(parts, "TapOnCustomer", {-3.8f, 0.1f}, kPointsUpLeft);
    // ...press total...
    parts.HandTotal = &Hand(parts, "HandTotal", {6.45f, -3.3f}, kPointsDownRight);
    // ...drop the notes into the money box...
    parts.HandMoneyToBankIndication =
        &Hand(parts, "HandMoneyToBankIndication", {-3.2f, -2.85f}, kPointsDownRight);
    // ...carry the change into the purse (the purse parks this hand above itself)...
    parts.HandReturnMoney =
        &Hand(parts, "HandReturnMoney", counter_place::kChangeHandPark, kPointsDownRight);
    // ...and then the bill.
    parts.HandBillToCustomer = &Hand(parts, "HandBillToCustomer", {0.4f, -0.1f}, kPointsUpLeft);
}
