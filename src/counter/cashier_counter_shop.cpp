#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "counter/cashier_counter.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

// The counter shop: coins buy bags (kept and used up by the customers), robots (only counted,
// and not kept) and lollipops (kept, and used up one at a time).

namespace {
constexpr double kSmallBagFlight = 1.0;
constexpr double kSmallBagLife = 1.01;
}  // namespace

// The coins go at once; the bag is counted and saved when it has arrived.
platform::Sequence CashierCounter::BuyBag() {
    if (TotalMoneyUser < BagCost) {
        platform::Log("in on bag");
        switches::SetShown(NoMoneyBag, true);
        co_return;
    }
    platform::ObjectRef smallBag;
    if (SmallBagBuy) {
        smallBag = Instantiate(*SmallBagBuy, SmallBagPos).ref();
        SmallBagClone = smallBag;
        switches::SetAnimationPlaying(smallBag, true);
    }
    TotalMoneyUser -= BagCost;
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    if (smallBag) Destroy(*smallBag, kSmallBagLife);
    co_await platform::WaitSeconds{kSmallBagFlight};
    if (BagBuyParti) BagBuyParti->Play();
    engine().services().PlayEffect("Sounds/coin");
    const std::string bags = std::to_string(progress::SaturatingAdd(BagsCounter, 1));
    switches::ShowText(BagsCountertxt, bags);
    switches::ShowText(BagsCounterTargetWindowText, bags);
    BagsCounter = progress::SaturatingAdd(BagsCounter, 1);
    GameSaveData::Instance->UserBags = BagsCounter;
    GameDataHelper::SaveProgess();
    GameSaveData::Instance->UserValue = TotalMoneyUser;
    GameDataHelper::SaveProgess();
}

// The lower balance reaches the save file with the next save of the coins.
void CashierCounter::BuyRebot() {
    if (TotalMoneyUser < RobotCost) return;
    const std::string robots = std::to_string(progress::SaturatingAdd(RebotCounter, 1));
    switches::ShowText(RebotCountertxt, robots);
    switches::ShowText(RebotCounterTargetWindowText, robots);
    RebotCounter = progress::SaturatingAdd(RebotCounter, 1);
    TotalMoneyUser -= RobotCost;
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
}

// Without enough coins the lollipop notice shows, as the bag's does.
void CashierCounter::BuyLolipop() {
    if (TotalMoneyUser < LolipopCost) {
        switches::SetShown(NoMoneyLoli, true);
        return;
    }
    switches::SetShown(NoMoneyLoli, false);
    const std::string lollipops = std::to_string(progress::SaturatingAdd(LolipopCounter, 1));
    switches::ShowText(LolipopCountertxt, lollipops);
    switches::ShowText(LolipopCounterTargetWindowText, lollipops);
    LolipopCounter = progress::SaturatingAdd(LolipopCounter, 1);
    ShowLollipopControl();
    TotalMoneyUser -= LolipopCost;
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    GameSaveData::Instance->userLolipops = LolipopCounter;
    GameDataHelper::SaveProgess();
    GameSaveData::Instance->UserValue = TotalMoneyUser;
    GameDataHelper::SaveProgess();
}

// With none left there is nothing to use up (and the control is not offered).
void CashierCounter::LoliPopClicked() {
    if (LolipopCounter <= 0) return;
    LolipopCounter -= 1;
    switches::ShowNumber(LolipopCountertxt, LolipopCounter);
    ShowLollipopControl();
    GameSaveData::Instance->userLolipops = LolipopCounter;
    GameDataHelper::SaveProgess();
}

// The control that uses a lollipop up is there only while the player has one.
void CashierCounter::ShowLollipopControl() {
    switches::SetShown(LolipopButton, LolipopCounter > 0);
}
