/*
 * Checks what happens between a customer's leaving and the next customer or the level's result.
 * The fixture reads the save file back, and the tests serve customers at a built counter, then
 * look at the screen, the static counters, the log and the saved record. The level and the record
 * are set before the counter is built, while the slips are set after it. Parameterised suites vary
 * unlocking, stars and shopping mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/counter_fixture.hpp"
#include "support/row_printer.hpp"

using namespace platform;

namespace {

// Log text counted to learn how many customers the turnover has called. The first customer,
// brought in by NewCustomer(), adds no such line, so three customers leave two.
constexpr const char* kSpawnLine = "total customers are";

class Turnover : public CounterFixture {
protected:
    // What the file holds now.
    GameSaveData Saved() {
        // Loading puts the file's record into GameSaveData::Instance, so a call also replaces what
        // the game holds in memory; the caller gets a copy that later loads don't change.
        GameDataHelper::LoadProgress();
        return *GameSaveData::Instance;
    }
    // Plays a cashier level of category 2 whose customers all need no change.
    // The slips are the child's in the level; the counter's set-up starts them at 0.
    void PlayLevel(int level, int customers, int bags, int slips = 0) {
        ChooseLevel(2, level, customers);
        SaveProgress([level, bags](GameSaveData& d) {
            d.unlockLevel2 = level;
            d.UserBags = bags;
        });
        BuildCounter();
        CashierCounter::SlipsInLevel = slips;
        for (int i = 0; i < customers; ++i) ServeCustomerWithoutChange();
    }
};

// Follows the first turnover frame by frame, counted from the bill: the turnover object is on at
// frame 60, the count has moved at 61, the customer is gone at 126 and the next one is called at
// 132. The later customers are checked by outcome only.
TEST_F(Turnover, ALevelOfThreeCustomersCallsTwoMoreAndThenMakesTheResult) {
    ChooseLevel(2, 4, 3);
    SaveProgress([](GameSaveData& d) {
        d.unlockLevel2 = 4;
        d.UserBags = 5;
    });
    // The first turnover must restart the count at 1; adding to this leftover would give 8.
    CallAgainAll::CustomerCount = 7;  // left over from an earlier level
    BuildCounter();

    NewCustomer();
    OpenPurse();
    DropOnto(NewBill({0, -4, 0}), PurseAt());
    RunFrames(60);  // the customer leaves 1 s after the bill went in
    ASSERT_TRUE(againWork().activeSelf());
    EXPECT_EQ(Saved().UserBags, 4);  // saved before the customer is removed
    RunFrames(1);
    EXPECT_EQ(CallAgainAll::CustomerCount, 1);
    EXPECT_FALSE(Object("WinDialog").activeSelf());
    RunFrames(64);
    EXPECT_TRUE(engine.Find(kCustomer));
    RunFrames(1);  // 1.1 s in the turnover
    EXPECT_FALSE(engine.Find(kCustomer));
    RunFrames(5);
    EXPECT_EQ(CountLines(kSpawnLine), 0);
    RunFrames(1);  // 2.2 s after the bill went in
    EXPECT_EQ(CountLines(kSpawnLine), 1);
    EXPECT_FALSE(againWork().activeSelf());

    ServeCustomerWithoutChange();
    EXPECT_EQ(CallAgainAll::CustomerCount, 2);
    EXPECT_EQ(CountLines(kSpawnLine), 2);
    EXPECT_TRUE(log.Contains("2"));
    EXPECT_FALSE(Object("WinDialog").activeSelf());

    ServeCustomerWithoutChange();
    EXPECT_EQ(CallAgainAll::CustomerCount, 3);
    EXPECT_EQ(CountLines(kSpawnLine), 2);
    EXPECT_TRUE(Object("WinDialog").activeSelf());
    EXPECT_FALSE(againWork().activeSelf());
    // 15 coins for each of three customers make 45, and a total of 145 means the child had 100
    // before the level.
    EXPECT_EQ(Object("EarnedCoinsText").Get<TextLabel>()->text(), "45");
    EXPECT_EQ(Object("TotalCoinsText").Get<TextLabel>()->text(), "145");
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 145);
    EXPECT_TRUE(log.Contains("Earned Star = 3"));

    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.unlockLevel, 2);
    EXPECT_EQ(saved.unlockLevel2, 5);
    EXPECT_EQ(saved.saveStarsValue2[3], 3);
    EXPECT_EQ(saved.unlockLevel1, 1);
    EXPECT_EQ(saved.UserBags, 2);
    EXPECT_EQ(saved.UserValue, 145);
    EXPECT_EQ(saved.LockMainButtons, 1);
}

TEST_F(Turnover, SwitchedOnItClearsWhatBelongedToTheServedCustomer) {
    ChooseLevel(1, 2, 2);
    BuildCounter();
    NewCustomer();
    OpenPurse();
    DropOnto(NewBill({0, -4, 0}), PurseAt());
    // What the customer left behind, as the till, purse and money box had it.
    CashierCounter& t = till();
    // Values other than zero, so that the zeros read below show a reset and not a start value
    // nobody touched.
    t.TotalAmount = 3;
    t.CustomerGaveAmount = 20;
    t.CustomerWillGive = 20;
    purse().CountNotes = 1;
    PurseTrigger::NoteGiveCount = 2;
    CashierCounter::ProductCounter = 3;
    CashierCounter::NoOfGoods = 3;
    CashierCounter::NoOfNotesToSumbit = 2;
    CollectCashTrigger::NoteCounter = 2;
    callAgain().BillText->SetText("17");
    for (int entry = 0; entry < 3; ++entry) {
        auto* box = boxNote(entry).Get<BoxCollider2D>();
        box->isTrigger = false;
        box->SetEnabled(false);
    }
    RunFrames(60);
    ASSERT_TRUE(againWork().activeSelf());

    EXPECT_EQ(t.TotalAmount, 0);
    EXPECT_EQ(t.CustomerGaveAmount, 0);
    EXPECT_EQ(t.CustomerWillGive, 0);
    EXPECT_EQ(purse().CountNotes, 0);
    EXPECT_EQ(PurseTrigger::NoteGiveCount, 0);
    EXPECT_EQ(CashierCounter::ProductCounter, 0);
    EXPECT_EQ(CashierCounter::NoOfGoods, 0);
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, 0);
    EXPECT_EQ(CollectCashTrigger::NoteCounter, 0);
    EXPECT_EQ(callAgain().BillText->text(), "");
    EXPECT_FALSE(Object("CalculatorBalanceText").activeSelf());
    EXPECT_FALSE(Object("BalanceWord").activeSelf());
    for (int entry = 0; entry < 3; ++entry) {
        auto* box = boxNote(entry).Get<BoxCollider2D>();
        EXPECT_TRUE(box->enabled());
        EXPECT_TRUE(box->isTrigger);
    }
}

// One row is one finish of level 4 in category 2 with a single customer: unlockedBefore 4 makes it
// the highest open level, 5 makes it a replay.
struct Unlock {
    const char* name;
    int unlockedBefore;
    int unlockedAfter;
    int starsBefore;  // entry 3 of the category's stars
    int slips;
    int starsAfter;
};

using support::PrintTo;

class TurnoverUnlock : public Turnover, public ::testing::WithParamInterface<Unlock> {};

TEST_P(TurnoverUnlock, OnlyTheHighestUnlockedLevelUnlocksAndStarsNeverGoDown) {
    const Unlock u = GetParam();
    ChooseLevel(2, 4, 1);
    SaveProgress([u](GameSaveData& d) {
        d.unlockLevel2 = u.unlockedBefore;
        d.saveStarsValue2[3] = u.starsBefore;
        d.UserBags = 1;
    });
    BuildCounter();
    CashierCounter::SlipsInLevel = u.slips;
    ServeCustomerWithoutChange();
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.unlockLevel, 2);  // raised by every level result
    EXPECT_EQ(saved.unlockLevel2, u.unlockedAfter);
    EXPECT_EQ(saved.saveStarsValue2[3], u.starsAfter);
    EXPECT_TRUE(Object("WinDialog").activeSelf());
}

// ReplayedWorse has nine slips for one customer, which earns fewer than three stars, yet the
// stored 3 stays. ReplayedBetter lifts 2 to 3 without opening level 6. With two slips the first
// finish stores 2 stars and still opens level 5.
INSTANTIATE_TEST_SUITE_P(Levels, TurnoverUnlock,
                         ::testing::Values(Unlock{"FinishedFirstTime", 4, 5, 0, 0, 3},
                                           Unlock{"ReplayedBetter", 5, 5, 2, 0, 3},
                                           Unlock{"ReplayedWorse", 5, 5, 3, 9, 3},
                                           Unlock{"FirstTimeWithSlips", 4, 5, 0, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelTen {
    const char* name;
    int level;
    int category;
    int lockBefore;
    int lockAfter;
};

class TurnoverLevelTen : public Turnover, public ::testing::WithParamInterface<LevelTen> {};

TEST_P(TurnoverLevelTen, FinishingLevelTenOfTheHighestCategoryOpensTheNext) {
    const LevelTen c = GetParam();
    ChooseLevel(c.category, c.level, 1);
    SaveProgress([c](GameSaveData& d) { d.LockMainButtons = c.lockBefore; });
    BuildCounter();
    ServeCustomerWithoutChange();
    EXPECT_EQ(Saved().LockMainButtons, c.lockAfter);
}

// LockMainButtons rises only for level 10 of the category it equals: level 10 of category 2 turns
// 2 into 3, while level 10 of category 1 and level 9 of category 2 leave it at 2.
INSTANTIATE_TEST_SUITE_P(Categories, TurnoverLevelTen,
                         ::testing::Values(LevelTen{"LevelTenOfHighest", 10, 2, 2, 3},
                                           LevelTen{"LevelTenOfEarlier", 10, 1, 2, 2},
                                           LevelTen{"LevelNineOfHighest", 9, 2, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StarsCase {
    int customers;
    int slips;
    int stars;
};

// StarsCase has no name member, so the constrained support::PrintTo doesn't accept it. This
// overload lies in the row's own namespace, where the framework finds it by argument-dependent
// lookup.
void PrintTo(const StarsCase& c, std::ostream* os) {
    *os << c.customers << " customers, " << c.slips << " slips";
}

class TurnoverStars : public Turnover, public ::testing::WithParamInterface<StarsCase> {};

// The stars measure the child's slips per customer, whatever bags are in stock.
TEST_P(TurnoverStars, CountTheSlipsPerCustomer) {
    const StarsCase c = GetParam();
    PlayLevel(3, c.customers, /*bags=*/0, c.slips);
    EXPECT_EQ(GameManager::Instance().StarsOfLevel, c.stars);
    EXPECT_EQ(Saved().saveStarsValue2[2], c.stars);
    // The win dialog shows as many stars as the level earned.
    for (int i = 1; i <= 3; ++i) {
        const platform::GameObject& star = Object("Star" + std::to_string(i));
        EXPECT_EQ(star.activeSelf(), i <= c.stars) << "star " << i;
    }
    EXPECT_EQ(Object("EarnedCoinsText").Get<TextLabel>()->text(),
              std::to_string(CallAgainAll::kCoinsPerCustomer * c.customers));
}

// The rows sit on both sides of the limits: 2 slips over 4 customers (0.5 each) keep three stars
// and 3 over 4 (0.75) give two; 6 over 3 (2 each) still give two, and 7 over 3 give one.
INSTANTIATE_TEST_SUITE_P(Slips, TurnoverStars,
                         ::testing::Values(StarsCase{4, 0, 3}, StarsCase{4, 2, 3},
                                           StarsCase{4, 3, 2}, StarsCase{3, 6, 2},
                                           StarsCase{3, 7, 1}, StarsCase{1, 1, 2}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, hence names like 4CustomersWith3Slips.
                             return std::to_string(info.param.customers) + "CustomersWith" +
                                    std::to_string(info.param.slips) + "Slips";
                         });

// Level 0 would belong to star entry -1, so no star may be written, yet the level still ends:
// unlockLevel1 goes from 0 to 1 and the win dialog opens.
TEST_F(Turnover, ALevelNumberOutsideOneToTenStoresNoStars) {
    GameManager& game = GameManager::Instance();
    game.lev1 = true;
    SelectionScene::LevelNo = 0;
    SaveProgress([](GameSaveData& d) { d.unlockLevel1 = 0; });  // equals currentforlevel1
    BuildCounter();
    CashierCounter::TotalNoOfCustomers = 1;
    ServeCustomerWithoutChange();
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.unlockLevel1, 1);
    EXPECT_EQ(saved.saveStarsValue1, std::vector<std::int32_t>(10, 0));
    EXPECT_TRUE(Object("WinDialog").activeSelf());
}

struct ShoppingCase {
    int servedBefore;
    bool reloads;
};

class TurnoverShopping : public Turnover, public ::testing::WithParamInterface<ShoppingCase> {};

// In shopping mode CountCustomers and totalCustomer decide the end, not the cashier count: after a
// customer the shop scene loads again, until the target of 3 is reached.
TEST_P(TurnoverShopping, ReloadsTheShopUntilTheTargetIsServed) {
    const ShoppingCase c = GetParam();
    engine.RegisterScene("Category2", [](Scene& s) { s.Create("Shop"); });
    ChooseLevel(2, 5, 3);
    SaveProgress([](GameSaveData& d) { d.unlockLevel2 = 5; });
    GameManager& game = GameManager::Instance();
    BuildCounter();
    game.GamebyCash = true;
    game.totalCustomer = 3;
    game.CountCustomers = c.servedBefore;
    CallAgainAll::CustomerCount = 7;

    ServeCustomerWithoutChange();
    EXPECT_EQ(game.CountCustomers, c.servedBefore + 1);
    EXPECT_TRUE(log.Contains("Total counted custmer are = " + std::to_string(c.servedBefore + 1)));
    EXPECT_TRUE(log.Contains("Total No of custmer are = 3"));
    EXPECT_EQ(CallAgainAll::CustomerCount, 8);  // not a cashier level: never set to 1
    EXPECT_EQ(CountLines(kSpawnLine), 0);
    if (c.reloads) {
        RunFrames(1);
        EXPECT_EQ(engine.sceneName(), "Category2");
        return;
    }
    RunFrames(1);
    EXPECT_EQ(engine.sceneName(), "Counter");
    EXPECT_TRUE(Object("WinDialog").activeSelf());
    // Coins are paid for the whole target, 3 x 15 = 45, though this run served only the last
    // customer.
    EXPECT_EQ(Object("EarnedCoinsText").Get<TextLabel>()->text(), "45");
    EXPECT_EQ(Saved().unlockLevel2, 6);
}

// The count rises before it is compared with 3: 0 and 1 become 1 and 2 and reload the shop, 2
// becomes 3 and ends the level.
INSTANTIATE_TEST_SUITE_P(ServedSoFar, TurnoverShopping,
                         ::testing::Values(ShoppingCase{0, true}, ShoppingCase{1, true},
                                           ShoppingCase{2, false}));

}  // namespace
