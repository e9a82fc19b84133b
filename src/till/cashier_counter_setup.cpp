#include <algorithm>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "menus/selection_scene.hpp"
#include "parents/level_record.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "till/cashier_counter.hpp"
#include "till/counter_places.hpp"

// How the till starts: a cashier level with its target window, or, in the shopping scene, the
// customer who has just filled the cart.

namespace {

constexpr int kLastLevel = 10;

}  // namespace

// The shopping flag outlives the shopping scene. A till that finds it set but has no shopping
// list to sell from (a counter scene played after the shopping mode) serves a cashier level.
bool CashierCounter::InShoppingMode() const {
    return GameManager::Instance().GamebyCash && CashPlayObject;
}

void CashierCounter::Start() {
    engine().SetTimeScale(1);
    if (InShoppingMode())
        StartShoppingCustomer();
    else
        StartCashierLevel();
}

void CashierCounter::StartCashierLevel() {
    GameManager::Instance().GamebyCash = false;  // a cashier level leaves shopping mode behind
    ResetTill();
    SetSpawnPositions();
    LoadStock();
    platform::Log("the total amount is = " + std::to_string(TotalMoneyUser));
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    SetPrices();
    switches::SetShown(TargetWindowDialog, true);
    const int k = SelectionScene::LevelNo;
    switches::ShowNumber(LevelNoText, k);
    // Every cashier level begins here; the stars count the child's slips in it.
    SlipsInLevel = 0;
    parents::StartLevelRecord();

    GameManager& game = GameManager::Instance();
    const std::int32_t* customers = game.CustomersInLevel(k);
    if (!customers) return;
    switches::ShowNumber(CustomersTargetText, *customers);
    TotalNoOfCustomers = *customers;
    game.StoreLevelOfFlaggedCategories(k);
    if (k != kLastLevel) return;
    switches::SetShown(NextSceneButton, false);
    if (game.lev1 || game.lev2 || game.lev3) game.CountCustomers = 0;
    RunUnlockStep();
}

// One customer per shopping scene: no target window, the customer comes at once. Only the
// level's first customer (none served yet) sets the target, starts the slips afresh and may
// unlock; a target left from an earlier level must not make it skip that.
void CashierCounter::StartShoppingCustomer() {
    GameManager& game = GameManager::Instance();
    const bool firstCustomer = game.CountCustomers == 0;
    ProductNo = -1;
    ResetTill();
    SetSpawnPositions();
    LoadStock();
    switches::ShowNumber(TotalCashText, TotalMoneyUser);
    SetPrices();
    switches::ShowText(CustomersTargetText, "1");
    switches::SetShown(TargetWindowDialog, false);
    // The shopper's counter has the same pause, with home and replay, as the other counters.
    switches::SetShown(PauseButton, true);
    SpawnCustomer();
    if (!firstCustomer) return;

    SlipsInLevel = 0;
    parents::StartLevelRecord();
    const int k = SelectionScene::LevelNo;
    const std::int32_t* customers = game.CustomersInLevel(k);
    if (!customers) return;
    switches::ShowNumber(CustomersTargetText, *customers);
    TotalNoOfCustomers = *customers;
    game.totalCustomer = *customers;
    platform::Log(std::to_string(game.totalCustomer));
    game.StoreLevelOfFlaggedCategories(k);
    if (game.lev1 || game.lev2) game.CountCustomers = 0;
    if (k == kLastLevel) RunUnlockStep();
}

void CashierCounter::ResetTill() {
    switches::SetShown(NoMoneyLoli, false);
    switches::SetShown(NoMoneyBag, false);
    engine().SetTimeScale(1);
    switches::SetShown(LevelFailedDailog, false);
    switches::SetShown(TapOnCustomer, false);
    switches::SetShown(EnterAmountandPlus, false);
    TotalAmount = 0;
    ProductCounter = 0;
    NoOfGoods = 0;
    CustomerGaveAmount = 0;
    CustomerWillGive = 0;
    NoOfNotesToSumbit = 0;
    priceDue_ = 0;
    totalDue_ = false;
    for (const ObjectRef* key : DigitKeys()) switches::SetButtonEnabled(*key, false);
    switches::SetButtonEnabled(keyTotal, false);
    switches::SetAnimationPlaying(keyTotal, false);
    SetBeltRunning(false);
}

void CashierCounter::SetSpawnPositions() {
    SpawanPosCus = {-7.66f, -0.65f};
    SpawnPosProd = {-7.04f, -1.63f};
    SpawanPriceTag = {-7.04f, -1.63f};
    CashtoGivePlace = counter_places::kFirstNotePlace;
    SmallBagPos = {-2.02f, -0.16f};
}

// The save file is read afresh before each value is taken, as the progress record may have been
// replaced by the load before.
void CashierCounter::LoadStock() {
    GameDataHelper::LoadProgress();
    // A stock below zero (a file written by an older game) counts as none.
    BagsCounter = std::max(0, GameSaveData::Instance->UserBags);
    switches::ShowNumber(BagsCountertxt, BagsCounter);
    // A robot helps for one level: none at the start of a scene.
    RebotCounter = 0;
    switches::ShowNumber(RebotCountertxt, RebotCounter);
    ShowRobot();
    GameDataHelper::LoadProgress();
    LolipopCounter = std::max(0, GameSaveData::Instance->userLolipops);
    switches::ShowNumber(LolipopCountertxt, LolipopCounter);
    ShowLollipopControl();
    GameDataHelper::LoadProgress();
    TotalMoneyUser = GameSaveData::Instance->UserValue;
    // The target window shows the stock too, before anything is bought, so that a child
    // sees what is there (purchases update these labels afterwards).
    switches::ShowNumber(BagsCounterTargetWindowText, BagsCounter);
    switches::ShowNumber(RebotCounterTargetWindowText, RebotCounter);
    switches::ShowNumber(LolipopCounterTargetWindowText, LolipopCounter);
}

void CashierCounter::SetPrices() {
    BagCost = 10;
    RobotCost = 200;
    LolipopCost = 200;
}

// At the start of level 10: when the chosen category is the record's unlock count, the count
// goes up by one and is saved at once.
void CashierCounter::RunUnlockStep() {
    if (GameManager::Instance().currentLevel != GameSaveData::Instance->unlockLevel) return;
    GameSaveData::Instance->unlockLevel =
        progress::SaturatingAdd(GameSaveData::Instance->unlockLevel, 1);
    GameDataHelper::SaveProgess();
}
