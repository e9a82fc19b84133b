/*
 * Closes a customer's visit each time its object is enabled. OnEnable starts Turnover and clears
 * the till's values for the next customer. Turnover counts the customer, removes them after a wait
 * and then takes one of three ways: the break scene, the next customer or the level's result. In
 * shopping mode the next customer means loading the shop again, with the count kept in
 * GameManager; otherwise CashierObj spawns one in the same scene and CustomerCount keeps count.
 * Each way ends by switching the object off, so that it can be enabled again.
 */
#include "till/call_again_all.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "core/stars_rule.hpp"
#include "menus/selection_scene.hpp"
#include "parents/level_record.hpp"
#include "parents/play_clock.hpp"
#include "parents/play_time.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "till/cashier_counter.hpp"
#include "till/collect_cash_trigger.hpp"
#include "till/purse_trigger.hpp"

using platform::WaitSeconds;

namespace {

constexpr const char* kShoppingScene = "Category2";

// The progress fields of the category being played.
struct CategoryProgress {
    // A reference into the save, like stars below, so writing here changes the save itself;
    // playing is only a copy.
    std::int32_t& unlocked;
    std::int32_t playing;
    std::vector<std::int32_t>& stars;
};

// The first category flag that is set decides; none set means no category.
std::optional<CategoryProgress> ProgressOfPlayedCategory(GameSaveData& save) {
    GameManager& game = GameManager::Instance();
    if (game.lev1)
        return CategoryProgress{save.unlockLevel1, game.currentforlevel1, save.saveStarsValue1};
    if (game.lev2)
        return CategoryProgress{save.unlockLevel2, game.currentforlevel2, save.saveStarsValue2};
    if (game.lev3)
        return CategoryProgress{save.unlockLevel3, game.currentforlevel3, save.saveStarsValue3};
    return std::nullopt;
}

// Customers served in the finished level: the shopping target in shopping mode, otherwise the
// till's count.
std::int32_t CustomersOfLevel() {
    GameManager& game = GameManager::Instance();
    return game.GamebyCash ? game.totalCustomer : CashierCounter::TotalNoOfCustomers;
}

}  // namespace

void CallAgainAll::Messages(platform::MessageTable& t) {
    t.On("setFalse", [this] { setFalse(); });
}

void CallAgainAll::OnEnable() {
    StartSequence(Turnover());
    GiveBoxNotesBackTheirTriggers();
    ClearCalculator();
    ClearCustomerValues();
}

// Runs once, right after the first customer of the scene was counted: a cashier level starts
// counting at 1 whatever an earlier level left in the counter.
void CallAgainAll::Start() {
    EarnMoney = 0;
    switches::SetShown(WinDialog, false);
    if (!GameManager::Instance().GamebyCash) CustomerCount = 1;
}

void CallAgainAll::setFalse() {
    [[maybe_unused]] const bool byCash = GameManager::Instance().GamebyCash;
}

void CallAgainAll::GiveBoxNotesBackTheirTriggers() {
    // Empty entries are skipped. Both settings are restored, since a collider that is off or not a
    // trigger would raise no trigger events.
    for (const platform::ObjectRef& note : NotesInBox) {
        if (!note) continue;
        if (auto* box = note->Get<platform::BoxCollider2D>()) {
            box->SetEnabled(true);
            box->isTrigger = true;
        }
    }
}

void CallAgainAll::ClearCalculator() {
    if (BillText) BillText->SetText("");
    if (BalanceText) BalanceText->gameObject().SetActive(false);
    switches::SetShown(BalanceWord, false);
}

// Clears only what belongs to one customer. The level's customer total and slip count stay,
// because the stars and coins are worked out from them at the end.
void CallAgainAll::ClearCustomerValues() {
    if (CashierObj) {
        CashierObj->TotalAmount = 0;
        CashierObj->CustomerGaveAmount = 0;
        CashierObj->CustomerWillGive = 0;
    }
    // The static counters are not tied to any object, so they keep their values until they are
    // cleared by hand.
    PurseTrigger::NoteGiveCount = 0;
    if (PurseObj) PurseObj->CountNotes = 0;
    // BagTrigger finds the last good by comparing these two counters, so they are reset together.
    CashierCounter::ProductCounter = 0;
    CashierCounter::NoOfGoods = 0;
    CashierCounter::NoOfNotesToSumbit = 0;
    CollectCashTrigger::NoteCounter = 0;
}

platform::Sequence CallAgainAll::Turnover() {
    SaveBags();
    ++CustomerCount;
    GameManager& game = GameManager::Instance();
    if (game.GamebyCash) {
        // This count must survive the reload of the shop, where CashPlayShopping reads it to show
        // the target window only before the first customer.
        ++game.CountCustomers;
        co_await WaitSeconds{kRemoveCustomerAfterSeconds};
        RemoveCustomer();
        co_await WaitSeconds{kDecideAfterSeconds};
        platform::Log("Total counted custmer are = " + std::to_string(game.CountCustomers));
        platform::Log("Total No of custmer are = " + std::to_string(game.totalCustomer));
        // A break is considered only while customers remain. After the last one, the level's
        // result comes first, even if the play time is used up.
        if (game.CountCustomers < game.totalCustomer && TakeABreak()) co_return;
        if (game.CountCustomers < game.totalCustomer) {
            engine().LoadScene(kShoppingScene);
            gameObject().SetActive(false);
            co_return;
        }
    } else {
        platform::Log(std::to_string(CustomerCount));
        co_await WaitSeconds{kRemoveCustomerAfterSeconds};
        RemoveCustomer();
        co_await WaitSeconds{kDecideAfterSeconds};
        if (CustomerCount < CashierCounter::TotalNoOfCustomers && TakeABreak()) co_return;
        // With three customers, counts 1 and 2 spawn another and count 3 falls through to the
        // level's result.
        if (CustomerCount < CashierCounter::TotalNoOfCustomers) {
            if (CashierObj) CashierObj->SpawnCustomer();
            gameObject().SetActive(false);
            co_return;
        }
    }
    MakeLevelResult();
}

// The customer has gone with their bill; with the day's play time used up, no one else comes.
bool CallAgainAll::TakeABreak() {
    // On true the scene change has been requested and this object is off, so the caller must stop
    // at once. Settings are saved before the scene is left.
    if (!parents::BreakIsDue()) return false;
    parents::SaveCurrentSettings();
    engine().LoadScene(PlayClock::kBreakScene);
    gameObject().SetActive(false);
    return true;
}

void CallAgainAll::SaveBags() {
    // Without a till the old bag count stays, but the progress is still written.
    if (CashierObj) GameSaveData::Instance->UserBags = CashierObj->BagsCounter;
    GameDataHelper::SaveProgess();
}

void CallAgainAll::RemoveCustomer() {
    if (CashierObj && CashierObj->CloneCustomer) Destroy(*CashierObj->CloneCustomer);
}

// The order matters: RecordUnlockAndStars sets the stars that ShowWinDialog displays, and
// ShowWinDialog adds the coins that SaveCoinsAndBags stores. The save in between keeps the unlock
// and stars before the dialog appears.
void CallAgainAll::MakeLevelResult() {
    GameSaveData::Instance->unlockLevel =
        progress::SaturatingAdd(GameSaveData::Instance->unlockLevel, 1);
    RecordUnlockAndStars();
    GameDataHelper::SaveProgess();
    parents::CountLevelPlayed();
    parents::FinishLevelRecord(GameManager::Instance().currentLevel, SelectionScene::LevelNo);
    OpenNextCategoryAfterLevelTen();
    ShowWinDialog();
    SaveCoinsAndBags();
    gameObject().SetActive(false);
}

void CallAgainAll::RecordUnlockAndStars() {
    // Set before the category is looked up, so the dialog has its stars even when no category flag
    // is set.
    GameManager::Instance().StarsOfLevel =
        StarsForSlips(CashierCounter::SlipsInLevel, CustomersOfLevel());
    GameSaveData& save = *GameSaveData::Instance;
    std::optional<CategoryProgress> category = ProgressOfPlayedCategory(save);
    if (!category) return;
    // Only finishing the highest unlocked level opens the next one.
    if (category->unlocked == category->playing) category->unlocked += 1;
    // A level number outside 1..10 (a counter scene opened without the selection) has no entry.
    const std::int32_t level = SelectionScene::LevelNo;
    // Levels count from 1 and the list from 0, hence the level - 1 below.
    if (level < 1 || level > static_cast<std::int32_t>(category->stars.size())) return;
    SelectionScene::LastWonLevel = level;
    SelectionScene::LastWonCategory = GameManager::Instance().currentLevel;
    // A replay keeps the better result: stars never go down.
    std::int32_t& stars = category->stars[level - 1];
    // A saved 3 stays 3 after a replay worth 2; a saved 1 becomes 2.
    stars = std::max(stars, GameManager::Instance().StarsOfLevel);
    // The value logged is the best one kept, which can be higher than what this run earned.
    platform::Log("Earned Star = " + std::to_string(stars));
}

void CallAgainAll::OpenNextCategoryAfterLevelTen() {
    GameSaveData& save = *GameSaveData::Instance;
    // Only the newest open category opens another: with both values at 2, the lock moves to 3, and
    // repeating level ten of category 2 then no longer matches.
    if (SelectionScene::LevelNo != 10 ||
        GameManager::Instance().currentLevel != save.LockMainButtons)
        return;
    save.LockMainButtons = progress::SaturatingAdd(save.LockMainButtons, 1);
    GameDataHelper::SaveProgess();
}

void CallAgainAll::ShowWinDialog() {
    EarnMoney = kCoinsPerCustomer * CustomersOfLevel();
    switches::SetShown(WinDialog, true);
    engine().services().PlayEffect("Sounds/win");
    switches::ShowNumber(EarnedCoinsText, EarnMoney);
    // The sum stops at the type's limit instead of overflowing.
    CashierCounter::TotalMoneyUser =
        progress::SaturatingAdd(CashierCounter::TotalMoneyUser, EarnMoney);
    switches::ShowNumber(TotalCoinsText, CashierCounter::TotalMoneyUser);
    // The balance at the top of the counter shows the new coins too.
    if (CashierObj) switches::ShowNumber(CashierObj->TotalCashText, CashierCounter::TotalMoneyUser);
    // The dialog shows the stars the level earned, one to three.
    const int stars = GameManager::Instance().StarsOfLevel;
    // Every star is set each time, so none stays lit from an earlier result: two stars show the
    // first and second and hide the third.
    switches::SetShown(Star1, stars >= 1);
    switches::SetShown(Star2, stars >= 2);
    switches::SetShown(Star3, stars >= 3);
}

void CallAgainAll::SaveCoinsAndBags() {
    SaveBags();
    // Must follow ShowWinDialog, or the coins just earned would be missing from the saved balance.
    GameSaveData::Instance->UserValue = CashierCounter::TotalMoneyUser;
    GameDataHelper::SaveProgess();
}
