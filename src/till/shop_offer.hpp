#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sequence.hpp"
#include "platform/text_label.hpp"
#include "platform/vec.hpp"

class CashierCounter;

// A buy button of the counter shop that asks before it spends. The first tap shows a bubble
// with the price in coins under the button; a tap on that bubble within a few seconds buys,
// and a few coins fly from the coin counter to the button before the thing arrives. A stray
// touch, or a finger drumming on the button, never buys: only the bubble does, and it leaves
// again by itself. A thing the child already has is used rather than bought again: the
// lollipop goes to the customer at the counter, the robot already helping waves. Without
// enough coins the answer is a kind "not yet": the button shakes and the coin counter pulses.
class ShopOffer : public platform::Cloneable<ShopOffer, platform::Script> {
public:
    enum class Item { Bag, Robot, Lollipop };
    Item item = Item::Bag;
    platform::Ref<CashierCounter> till;
    platform::ObjectRef bubble;      // the price bubble a tap confirms; hidden until offered
    platform::ObjectRef coins;       // the coin counter: the coins fly from it, it pulses
    platform::ObjectRef flyingCoin;  // a coin in flight, copied for each coin that goes
    platform::ObjectRef arrival;     // what pops in once bought (the robot, the lollipop)
    // Where the price in coins shows: in the bubble, and beside the button.
    std::vector<platform::Ref<platform::TextLabel>> priceLabels;
    double confirmSeconds = 4;

    static constexpr int kFlyingCoins = 4;

    void Start() override;
    void Update() override;

    bool offering() const { return offerLeft_ > 0; }

    const char* TypeName() const override { return "ShopOffer"; }

protected:
    void Messages(platform::MessageTable& table) override;

private:
    void Tapped();
    void Confirm();
    bool UseWhatIsOwned();
    int Price() const;
    void ShowPrice();
    void Offer();
    void Withdraw();
    void WithdrawOtherOffers();
    void Buy();
    void FlyCoins();
    platform::Sequence NotYet();
    platform::Sequence PopIn(platform::ObjectRef object, double after);

    double offerLeft_ = 0;
    int shownPrice_ = -1;
    platform::Vec3 arrivalScale_{1, 1, 1};
    platform::Vec3 coinsScale_{1, 1, 1};
};
