#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "till/cashier_counter.hpp"

// The counter shop: coins buy bags (kept and used up by the customers), robots (a helper for the
// level, not kept) and lollipops (kept, and given to customers one at a time).

namespace {
constexpr double kSmallBagFlight = 1.0;
constexpr double kSmallBagLife = 1.01;
constexpr double kLollipopFlight = 0.8;
constexpr float kHeartAbove = 2.9f;
constexpr float kJoyGrow = 1.15f;
constexpr double kJoySeconds = 0.25;
constexpr double kHeartSeconds = 1.5;
constexpr double kRobotCarryDelay = 0.4;
constexpr double kRobotCarrySeconds = 0.8;
}  // namespace

// The purchase is whole at the press: the coins and the bag are counted and saved together, so
// leaving the scene at once loses neither. The small bag then flies to the counter and its
// number shows when it lands.
platform::Sequence CashierCounter::BuyBag() {
    if (TotalMoneyUser < BagCost) {
        platform::Log("in on bag");
        switches::SetShown(NoMoneyBag, true);
        co_return;
    }
    TotalMoneyUser -= BagCost;
    BagsCounter = progress::SaturatingAdd(BagsCounter, 1);
    SaveStockAndCoins();
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    platform::ObjectRef smallBag;
    if (SmallBagBuy) {
        smallBag = Instantiate(*SmallBagBuy, SmallBagPos).ref();
        SmallBagClone = smallBag;
        switches::SetAnimationPlaying(smallBag, true);
        Destroy(*smallBag, kSmallBagLife);
    }
    co_await platform::WaitSeconds{kSmallBagFlight};
    if (BagBuyParti) BagBuyParti->Play();
    engine().services().PlayEffect("Sounds/coin");
    switches::ShowNumber(BagsCountertxt, BagsCounter);
    switches::ShowNumber(BagsCounterTargetWindowText, BagsCounter);
    ChooseBagPicture();
}

void CashierCounter::SaveStockAndCoins() {
    GameSaveData& save = *GameSaveData::Instance;
    save.UserBags = BagsCounter;
    save.userLolipops = LolipopCounter;
    save.UserValue = TotalMoneyUser;
    GameDataHelper::SaveProgess();
}

// A robot helps for the rest of this level; its coins are saved at once.
void CashierCounter::BuyRebot() {
    if (TotalMoneyUser < RobotCost) return;
    RebotCounter = progress::SaturatingAdd(RebotCounter, 1);
    TotalMoneyUser -= RobotCost;
    SaveStockAndCoins();
    switches::ShowNumber(RebotCountertxt, RebotCounter);
    switches::ShowNumber(RebotCounterTargetWindowText, RebotCounter);
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    ShowRobot();
}

// Without enough coins the lollipop notice shows, as the bag's does.
void CashierCounter::BuyLolipop() {
    if (TotalMoneyUser < LolipopCost) {
        switches::SetShown(NoMoneyLoli, true);
        return;
    }
    switches::SetShown(NoMoneyLoli, false);
    LolipopCounter = progress::SaturatingAdd(LolipopCounter, 1);
    TotalMoneyUser -= LolipopCost;
    SaveStockAndCoins();
    switches::ShowNumber(LolipopCountertxt, LolipopCounter);
    switches::ShowNumber(LolipopCounterTargetWindowText, LolipopCounter);
    ShowLollipopControl();
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
}

// A lollipop goes to the customer at the counter, one each; with no customer there, or none
// left, it stays where it is.
bool CashierCounter::CanGiveLollipop() const {
    return LolipopCounter > 0 && !customerHasLollipop_ && CloneCustomer && customerAtCounter_;
}

void CashierCounter::LoliPopClicked() {
    if (!CanGiveLollipop()) return;
    customerHasLollipop_ = true;
    LolipopCounter -= 1;
    switches::ShowNumber(LolipopCountertxt, LolipopCounter);
    ShowLollipopControl();
    GameSaveData::Instance->userLolipops = LolipopCounter;
    GameDataHelper::SaveProgess();
    StartSequence(GiveLollipop());
}

// The lollipop flies from its button to the customer, who is delighted: a heart above them
// and a hop of joy.
platform::Sequence CashierCounter::GiveLollipop() {
    if (LolipopButton) {
        const platform::Vec3 from = LolipopButton->position();
        platform::GameObject& flying = Instantiate(*LolipopButton, {from.x, from.y});
        flying.name = "GivenLollipop";
        flying.SetActive(true);
        if (auto* button = flying.Get<platform::SpriteButton>()) button->SetEnabled(false);
        const platform::Vec3 to = CloneCustomer ? CloneCustomer->position() : from;
        engine()
            .tweens()
            .MoveTo(flying, {to.x, to.y}, kLollipopFlight)
            .SetEase(platform::Ease::InOutSine);
        Destroy(flying, kLollipopFlight);
    }
    co_await platform::WaitSeconds{kLollipopFlight};
    engine().services().PlayEffect("Sounds/win");
    if (!CloneCustomer) co_return;
    if (DelightedCustomer) {
        const platform::Vec3 at = CloneCustomer->position();
        DelightedCustomer->SetPosition({at.x, at.y + kHeartAbove, 0});
        DelightedCustomer->SetActive(true);
    }
    // A little hop of joy: the customer grows for a moment and settles back.
    const platform::Vec3 size = CloneCustomer->localScale();
    engine()
        .tweens()
        .ScaleTo(*CloneCustomer, {size.x * kJoyGrow, size.y * kJoyGrow}, kJoySeconds)
        .SetEase(platform::Ease::InOutSine);
    co_await platform::WaitSeconds{kJoySeconds};
    if (CloneCustomer)
        engine()
            .tweens()
            .ScaleTo(*CloneCustomer, {size.x, size.y}, kJoySeconds)
            .SetEase(platform::Ease::InOutSine);
    co_await platform::WaitSeconds{kHeartSeconds};
    switches::SetShown(DelightedCustomer, false);
}

// The control that gives a lollipop is there only while the player has one.
void CashierCounter::ShowLollipopControl() {
    switches::SetShown(LolipopButton, LolipopCounter > 0);
}

void CashierCounter::ShowRobot() {
    switches::SetShown(RobotHelper, RebotCounter > 0);
}

// The robot carries the keyed good into the bag (the bag takes it as if the child had).
void CashierCounter::HelpWithRobot() {
    if (RebotCounter <= 0 || !CloneProduct || !ShoppingBag) return;
    const platform::Vec3 bag = ShoppingBag->position();
    engine()
        .tweens()
        .MoveTo(*CloneProduct, {bag.x, bag.y}, kRobotCarrySeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetDelay(kRobotCarryDelay);
}

// With no bag left the customer's goods go into a plain paper bag.
void CashierCounter::ChooseBagPicture() {
    const bool paper = BagsCounter <= 0;
    switches::SetShown(PaperBag, paper);
    if (ShoppingBag)
        if (auto* sprite = ShoppingBag->Get<platform::Sprite>()) sprite->visible = !paper;
}
