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
    parts.EnterAmountandPlus = &Hand(parts, "EnterAmountandPlus", {1.75f, -0.75f}, kPointsDownLeft);
    // ...drag the goods into the bag...
    parts.HandProductToBagIndication =
        &Hand(parts, "HandProductToBagIndication", {1.55f, -0.55f}, kPointsUpRight);
    // ...tap the customer...
    parts.TapOnCustomer = &Hand(parts, "TapOnCustomer", {1.55f, 0.1f}, kPointsUpLeft);
    // ...press total...
    parts.HandTotal = &Hand(parts, "HandTotal", {7.2f, -3.75f}, kPointsDownRight);
    // ...drop the notes into the money box...
    parts.HandMoneyToBankIndication =
        &Hand(parts, "HandMoneyToBankIndication", {1.25f, -3.75f}, kPointsDownRight);
    // ...carry the change into the purse (the purse parks this hand above itself)...
    parts.HandReturnMoney =
        &Hand(parts, "HandReturnMoney", counter_place::kChangeHandPark, kPointsDownRight);
    // ...and then the bill.
    parts.HandBillToCustomer = &Hand(parts, "HandBillToCustomer", {2.5f, -0.15f}, kPointsUpLeft);
}
