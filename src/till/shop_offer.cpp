#include "till/shop_offer.hpp"

#include <string>

#include "core/object_switches.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite_button.hpp"
#include "till/cashier_counter.hpp"

namespace {
constexpr double kCoinFlight = 0.45;
constexpr double kCoinStagger = 0.08;
constexpr double kPulseSeconds = 0.18;
constexpr float kPulseGrow = 1.3f;
constexpr int kPulses = 2;
constexpr double kPopSeconds = 0.35;
constexpr float kPopFrom = 0.3f;
}  // namespace

void ShopOffer::Start() {
    if (arrival) arrivalScale_ = arrival->localScale();
    if (coins) coinsScale_ = coins->localScale();
    Withdraw();
    ShowPrice();
}

// The offer waits in game time, so a paused game keeps it up.
void ShopOffer::Update() {
    ShowPrice();  // the till sets its prices when it starts
    if (offerLeft_ <= 0) return;
    offerLeft_ -= engine().time().deltaTime;
    if (offerLeft_ <= 0) Withdraw();
}

void ShopOffer::Messages(platform::MessageTable& table) {
    table.On("OfferTapped", [this] { Tapped(); });
    table.On("ConfirmPurchase", [this] { Confirm(); });
}

int ShopOffer::Price() const {
    switch (item) {
        case Item::Bag:
            return CashierCounter::BagCost;
        case Item::Robot:
            return CashierCounter::RobotCost;
        case Item::Lollipop:
            return CashierCounter::LolipopCost;
    }
    return 0;
}

void ShopOffer::ShowPrice() {
    if (Price() == shownPrice_) return;
    shownPrice_ = Price();
    for (const auto& label : priceLabels)
        if (label) label->SetText(std::to_string(shownPrice_));
}

void ShopOffer::Tapped() {
    if (!till) return;
    if (UseWhatIsOwned()) return;
    if (CashierCounter::TotalMoneyUser < Price()) {
        Withdraw();
        StartSequence(NotYet());
        return;
    }
    Offer();
}

// The lollipop goes to a customer who can take it; the robot that already helps waves hello.
bool ShopOffer::UseWhatIsOwned() {
    if (item == Item::Lollipop && till->CanGiveLollipop()) {
        Withdraw();
        till->LoliPopClicked();
        return true;
    }
    if (item == Item::Robot && till->RebotCounter > 0) {
        Withdraw();
        StartSequence(PopIn(arrival, 0));
        return true;
    }
    return false;
}

void ShopOffer::Offer() {
    WithdrawOtherOffers();
    offerLeft_ = confirmSeconds;
    switches::SetShown(bubble, true);
}

void ShopOffer::Withdraw() {
    offerLeft_ = 0;
    switches::SetShown(bubble, false);
}

void ShopOffer::WithdrawOtherOffers() {
    engine().ForEachObject([&](platform::GameObject& o) {
        if (auto* other = o.Get<ShopOffer>(); other && other != this && other->offering())
            other->Withdraw();
    });
}

void ShopOffer::Confirm() {
    if (!offering() || !till) return;
    Withdraw();
    // The coins may have gone on something else meanwhile.
    if (CashierCounter::TotalMoneyUser < Price()) {
        StartSequence(NotYet());
        return;
    }
    FlyCoins();
    Buy();
}

// The purchase itself is the till's: it counts, charges and saves.
void ShopOffer::Buy() {
    switch (item) {
        case Item::Bag:
            till->StartSequence(till->BuyBag());
            break;
        case Item::Robot:
            till->BuyRebot();
            StartSequence(PopIn(arrival, kCoinFlight));
            break;
        case Item::Lollipop:
            till->BuyLolipop();
            StartSequence(PopIn(arrival, kCoinFlight));
            break;
    }
}

void ShopOffer::FlyCoins() {
    if (!coins || !flyingCoin) return;
    const platform::Vec3 from = coins->position();
    const platform::Vec3 to = gameObject().position();
    for (int i = 0; i < kFlyingCoins; ++i) {
        platform::GameObject& coin = Instantiate(*flyingCoin, from);
        coin.SetActive(true);
        engine()
            .tweens()
            .MoveTo(coin, {to.x, to.y}, kCoinFlight)
            .SetEase(platform::Ease::InOutSine)
            .SetDelay(i * kCoinStagger);
        Destroy(coin, kCoinFlight + i * kCoinStagger);
    }
}

// Not yet: the button shakes with the soft sound, and the coin counter pulses to show what is
// missing. The bag and the lollipop also show their notice, as the till does.
platform::Sequence ShopOffer::NotYet() {
    if (item == Item::Bag) till->StartSequence(till->BuyBag());
    if (item == Item::Lollipop) till->BuyLolipop();
    engine().pointer().Slip(engine(), gameObject());
    if (!coins) co_return;
    for (int i = 0; i < kPulses; ++i) {
        engine().tweens().ScaleTo(*coins, {coinsScale_.x * kPulseGrow, coinsScale_.y * kPulseGrow},
                                  kPulseSeconds);
        co_await platform::WaitSeconds{kPulseSeconds};
        if (!coins) co_return;
        engine().tweens().ScaleTo(*coins, {coinsScale_.x, coinsScale_.y}, kPulseSeconds);
        co_await platform::WaitSeconds{kPulseSeconds};
        if (!coins) co_return;
    }
}

// What was bought arrives once the coins have gone (or what is owned hops at once): it grows
// from small to its size.
platform::Sequence ShopOffer::PopIn(platform::ObjectRef object, double after) {
    if (after > 0) co_await platform::WaitSeconds{after};
    if (!object || !object->activeSelf()) co_return;
    object->SetLocalScale({arrivalScale_.x * kPopFrom, arrivalScale_.y * kPopFrom, 1});
    engine()
        .tweens()
        .ScaleTo(*object, {arrivalScale_.x, arrivalScale_.y}, kPopSeconds)
        .SetEase(platform::Ease::Spring);
}
