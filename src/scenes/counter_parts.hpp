#pragma once

#include <vector>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "scenes/counter_settings.hpp"
#include "till/bag_trigger.hpp"
#include "till/purse_trigger.hpp"
#include "till/shop_offer.hpp"

// The counter's objects while it is being built, named after the script fields that will refer
// to them. Each part of the counter is made by one function below; BuildCounter then hands the
// objects to the scripts.
struct CounterParts {
    platform::Scene* scene = nullptr;
    platform::GameObject* root = nullptr;  // parent of every counter object; may be null
    platform::GameObject* till = nullptr;  // carries CashierCounter

    // The room and the belt.
    platform::GameObject* ProductSlider = nullptr;
    platform::GameObject* SmallMachine = nullptr;
    platform::GameObject* SmallMachinetxt = nullptr;
    platform::GameObject* BagBuyParti = nullptr;

    // Bag, money box, purse.
    platform::GameObject* ShoppingBag = nullptr;
    platform::GameObject* PaperBag = nullptr;           // over the bag's picture when none is left
    platform::GameObject* RobotHelper = nullptr;        // stands by the bag while a robot helps
    platform::GameObject* DelightedCustomer = nullptr;  // the heart over a given lollipop
    platform::GameObject* MoneyBox = nullptr;
    std::vector<platform::GameObject*> NotesInBox;  // the notes of 1, 2 and 5
    platform::GameObject* CustomerGivingCash = nullptr;
    platform::GameObject* CustomerGave = nullptr;
    platform::GameObject* PurseBoxOn = nullptr;
    platform::GameObject* AgainWork = nullptr;

    // Hints.
    platform::GameObject* EnterAmountandPlus = nullptr;
    platform::GameObject* TapOnCustomer = nullptr;
    platform::GameObject* HandProductToBagIndication = nullptr;
    platform::GameObject* HandTotal = nullptr;
    platform::GameObject* HandMoneyToBankIndication = nullptr;
    platform::GameObject* HandReturnMoney = nullptr;
    platform::GameObject* HandBillToCustomer = nullptr;

    // Keypad and displays.
    std::vector<platform::GameObject*> digitKeys;  // key0 .. key9
    platform::GameObject* keyplus = nullptr;
    platform::GameObject* keydot = nullptr;
    platform::GameObject* keyClear = nullptr;
    platform::GameObject* keyTotal = nullptr;
    platform::GameObject* CalculatorBillText = nullptr;
    platform::GameObject* CalculatorBalanceText = nullptr;
    platform::GameObject* BalanceWord = nullptr;

    // Buttons and counts at the top of the screen.
    platform::GameObject* PauseButton = nullptr;
    platform::GameObject* SoundOn = nullptr;
    platform::GameObject* SoundOff = nullptr;
    platform::GameObject* TimmerMover = nullptr;
    platform::GameObject* TotalCashText = nullptr;
    platform::GameObject* BagBtn = nullptr;
    platform::GameObject* RebotBtn = nullptr;
    platform::GameObject* LolipopBtn = nullptr;
    platform::GameObject* LolipopButton = nullptr;
    platform::GameObject* BagsCountertxt = nullptr;
    platform::GameObject* RebotCountertxt = nullptr;
    platform::GameObject* LolipopCountertxt = nullptr;
    platform::GameObject* NoMoneyBag = nullptr;
    platform::GameObject* NoMoneyLoli = nullptr;
    platform::GameObject* CoinIcon = nullptr;  // the coin counter's coin
    // The buy buttons (top bar and target window), each asking before it buys.
    std::vector<ShopOffer*> ShopOffers;

    // Dialogs.
    platform::GameObject* TargetWindowDialog = nullptr;
    platform::GameObject* LevelNoText = nullptr;
    platform::GameObject* CustomersTargetText = nullptr;
    platform::GameObject* BagsCounterTargetWindowText = nullptr;
    platform::GameObject* RebotCounterTargetWindowText = nullptr;
    platform::GameObject* LolipopCounterTargetWindowText = nullptr;
    platform::GameObject* PlayBtn = nullptr;
    platform::GameObject* PauseMenuDialog = nullptr;
    platform::GameObject* WinDialog = nullptr;
    platform::GameObject* Star1 = nullptr;  // the level's stars, shown by the level result
    platform::GameObject* Star2 = nullptr;
    platform::GameObject* Star3 = nullptr;
    platform::GameObject* TotalCoinsText = nullptr;
    platform::GameObject* EarnedCoinsText = nullptr;
    platform::GameObject* NextSceneButton = nullptr;
    platform::GameObject* LevelFailedDailog = nullptr;

    // Templates.
    std::vector<platform::GameObject*> Customers;
    std::vector<platform::GameObject*> Products;
    std::vector<platform::GameObject*> PricesTag;
    std::vector<platform::GameObject*> Notes;  // notes of 1, 2, 5, 10, 20, 50
    platform::GameObject* Bill = nullptr;
    platform::GameObject* SmallBagBuy = nullptr;
    platform::GameObject* FlyingCoin = nullptr;  // a coin going from the counter to a purchase
};

// The sorting orders of the counter, back to front.
namespace counter_order {
inline constexpr int kBackground = 0;
inline constexpr int kCustomer = 5;
inline constexpr int kDesk = 10;
inline constexpr int kBelt = 11;
inline constexpr int kMachine = 12;
inline constexpr int kMoneyBox = 13;
inline constexpr int kGoods = 13;  // the till gives each copy on the belt this order too
inline constexpr int kBoxNote = 14;
inline constexpr int kKey = 16;
// Below the calculator: the bag waits behind it and slides out from under it.
inline constexpr int kBag = 11;
inline constexpr int kPriceTag = 23;
inline constexpr int kPurse = 26;
inline constexpr int kCustomerNote = 30;
inline constexpr int kBill = 32;
inline constexpr int kTopBar = 40;
inline constexpr int kFlyingBag = 45;
inline constexpr int kHint = 50;
inline constexpr int kDialog = 100;  // the tap blocker; the dialog's panel and buttons lie above
}  // namespace counter_order

// Where the scene puts things. The bag waits where its script sends it after each customer, and
// the change hand where the purse parks it.
namespace counter_place {
inline constexpr platform::Vec2 kBagOut = BagTrigger::kOutside;
inline constexpr platform::Vec2 kChangeHandPark{PurseTrigger::kChangeHandPark.x,
                                                PurseTrigger::kChangeHandPark.y};
inline constexpr platform::Vec2 kSmallBag{-2.02f, -0.16f};
inline constexpr platform::Vec2 kMoneyBox{-2.4f, -3.75f};
inline constexpr platform::Vec2 kPurse{-3.0f, -0.9f};
}  // namespace counter_place

// Tags that tell the counter's things apart.
namespace counter_tag {
// Carried by the customer's notes and by the money box, which takes only notes tagged like it.
inline constexpr const char* kCash = "Cash";
// The notes of 1, 2 and 5 in the money box and their change copies: never counted by the box.
inline constexpr const char* kChange = "Change";
inline constexpr const char* kCustomer = "Customer";
inline constexpr const char* kGoods = "Goods";
inline constexpr const char* kBill = "Bill";
}  // namespace counter_tag

void BuildCounterRoom(CounterParts& parts, const CounterSettings& settings);
void BuildPaymentPlaces(CounterParts& parts);
void BuildHints(CounterParts& parts);
void BuildKeypad(CounterParts& parts);
void BuildTopBar(CounterParts& parts);
void BuildDialogs(CounterParts& parts);
void BuildTemplates(CounterParts& parts, const CounterSettings& settings);

// Makes a buy button ask before it buys: its taps go to a ShopOffer on it, and the bubble with
// the price that a second tap confirms waits, hidden, at bubbleAt (scale: its size, 1 at least
// a fingertip). The counter's wiring gives the offer its till, coins and what arrives.
ShopOffer& AskBeforeBuying(CounterParts& parts, platform::GameObject& button, ShopOffer::Item item,
                           platform::Vec2 bubbleAt, int order, float scale = 1);
