#include "scenes/game_reset.hpp"

#include <memory>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/settings.hpp"
#include "menus/already_open.hpp"
#include "menus/on_den.hpp"
#include "menus/selection_scene.hpp"
#include "parents/level_record.hpp"
#include "parents/play_time.hpp"
#include "parents/profiles.hpp"
#include "parents/progress_carrier.hpp"
#include "platform/files.hpp"
#include "platform/unknown_names.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "till/call_again_all.hpp"
#include "till/cashier_counter.hpp"
#include "till/collect_cash_trigger.hpp"
#include "till/move_customer.hpp"
#include "till/purse_trigger.hpp"

namespace {

void ResetTillCounters() {
    CashierCounter::TotalNoOfCustomers = 0;
    CashierCounter::NoOfGoods = 0;
    CashierCounter::ProductCounter = 0;
    CashierCounter::ProductNo = 0;
    CashierCounter::NoOfNotesToSumbit = 0;
    CashierCounter::TotalMoneyUser = 0;
    CashierCounter::BagCost = 0;
    CashierCounter::RobotCost = 0;
    CashierCounter::LolipopCost = 0;
    CashierCounter::SlipsInLevel = 0;
    parents::ForgetLevelRecord();
}

void ResetPaymentCounters() {
    CollectCashTrigger::NoteCounter = 0;
    PurseTrigger::NoteGiveCount = 0;
    CallAgainAll::CustomerCount = 0;
    MoveCustomer::StopForever = false;
    MoveCustomer::MoveCart = 0;
}

void ResetShopAndMenuCounters() {
    CashPlayShopping::BuyCounter = 0;
    CashPlayShopping::TotalNoOfCustomers = 0;
    SelectionScene::IsLoading = false;
    SelectionScene::LevelNo = 0;
    SelectionScene::LastWonLevel = 0;
    SelectionScene::LastWonCategory = 0;
    OnDen::IsSoundCreated = false;
}

}  // namespace

void ResetGameState() {
    GameManager::Instance() = GameManager{};
    GameSaveData::Instance = std::make_shared<GameSaveData>();
    GameDataHelper::filePath.clear();
    GameDataHelper::ForgetWaitingSave();
    // Saves already handed to the writer reach the disk before their writer's state is reset.
    GameDataHelper::FlushSaves();
    GameDataHelper::gameLoadData = GameLoadData{};
    ResetTillCounters();
    ResetPaymentCounters();
    ResetShopAndMenuCounters();
    parents::ForgetWaitingSettings();
    parents::ResetCurrentSettings();
    parents::ResetProfileChoice();
    parents::ResetPlayOn();
    // A progress file picked for the last game is not loaded into the next.
    parents::TheProgressCarrier().TakeArrived();
    parents::SetTodayForTests("");
    parents::SetClockForTests(nullptr);
    platform::ForgetLeftoverChecks();
    platform::ForgetReportedUnknownNames();
    AlreadyOpen::GoOn = nullptr;
    // Kept on purpose: the data folder's lock and the folders refused to this process
    // (platform/data_folder_lock, files), which belong to the process, not to one game.
}
