#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "scenes/game_reset.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// What the counter shop's robot and lollipops are worth, played by pointer: the robot carries
// every keyed good into the bag for the rest of the level; a lollipop given to the customer at
// the counter delights them.

namespace {

class ShopHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        GameSaveData::Instance->UserValue = 450;
        GameSaveData::Instance->userLolipops = 1;
        GameDataHelper::SaveProgess();
        ChooseLevel(3, 1, 1);
        game.engine().random().Seed(9);
        game.Load("Category3");
    }
    GameDriver game;
};

TEST_F(ShopHelpers, TheRobotCarriesEveryKeyedGoodIntoTheBag) {
    EXPECT_FALSE(game.IsShown("RobotHelper"));
    ASSERT_TRUE(game.Buy("RebotBtnTargetWindow"));
    EXPECT_TRUE(game.IsShown("RobotHelper"));
    EXPECT_EQ(game.Label("TotalCashText"), "250");
    ASSERT_TRUE(game.SavedProgress().has_value());
    EXPECT_EQ(game.SavedProgress()->UserValue, 250) << "the coins are spent for good";
    ASSERT_TRUE(game.Tap("PlayBtn"));

    // The child only keys the prices and presses plus; the robot does all the bagging.
    int bagged = 0;
    while (!game.IsShown("TapOnCustomer")) {
        ASSERT_TRUE(game.RunUntil(
            [&] {
                for (int d = 1; d <= 9; ++d)
                    if (Pulses(game.FindShownObject("key" + std::to_string(d)))) return true;
                return game.IsShown("TapOnCustomer");
            },
            15));
        if (game.IsShown("TapOnCustomer")) break;
        for (int d = 1; d <= 9; ++d)
            if (Pulses(game.FindShownObject("key" + std::to_string(d)))) {
                ASSERT_TRUE(game.Tap("key" + std::to_string(d)));
                break;
            }
        ASSERT_TRUE(game.Tap("keyplus"));
        ASSERT_TRUE(game.RunUntil([&] { return game.TopLevelTagged("Goods").empty(); }, 4))
            << "the robot carried good " << bagged + 1 << " into the bag";
        ++bagged;
    }
    EXPECT_GE(bagged, 6) << "seen at " << game.seconds();
}

TEST_F(ShopHelpers, ALollipopDelightsTheCustomerAtTheCounter) {
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.IsShown("LolipopButton"));
    ASSERT_TRUE(game.Tap("LolipopButton"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "1") << "no customer yet to give it to";

    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("EnterAmountandPlus"); }, 10));
    ASSERT_TRUE(game.Tap("LolipopButton"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "0");
    EXPECT_FALSE(game.IsShown("LolipopButton")) << "none left to give";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("DelightedCustomer"); }, 2));
    ASSERT_TRUE(game.SavedProgress().has_value());
    EXPECT_EQ(game.SavedProgress()->userLolipops, 0);

    BotPlay play(game);
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 300));
}

// One lollipop for each customer: with two in stock, a second tap on the customer who already
// has one gives nothing, and the other stays for the next customer.
TEST_F(ShopHelpers, ACustomerWhoHasALollipopGetsNoSecond) {
    GameSaveData::Instance->userLolipops = 2;
    GameDataHelper::SaveProgess();
    game.Load("Category3");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("EnterAmountandPlus"); }, 10));
    ASSERT_TRUE(game.Tap("LolipopButton"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "1");
    ASSERT_TRUE(game.Tap("LolipopButton"));
    game.RunSeconds(1);
    EXPECT_EQ(game.Label("LolipopCountertxt"), "1") << "the customer has one already";
    EXPECT_TRUE(game.IsShown("LolipopButton"));
    ASSERT_TRUE(game.SavedProgress().has_value());
    EXPECT_EQ(game.SavedProgress()->userLolipops, 1);
}

// Each thing of the shop is bought with exactly its price, and not with a coin less.
struct Purchase {
    const char* button;
    const char* counter;
    int price;
    friend std::ostream& operator<<(std::ostream& out, const Purchase& p) {
        return out << p.button;
    }
};

class ExactPrice : public ::testing::TestWithParam<Purchase> {};

TEST_P(ExactPrice, BuysWithItsPriceAndNotWithACoinLess) {
    const Purchase& p = GetParam();
    for (const int coins : {p.price, p.price - 1}) {
        SCOPED_TRACE(coins);
        ResetGameState();
        GameDriver game;
        GameSaveData::Instance->UserValue = coins;
        GameDataHelper::SaveProgess();
        ChooseLevel(1, 1, 1);
        game.Load("CashierCounter");
        const bool bought = coins >= p.price;
        const bool asked = game.Buy(p.button);  // without the coins there may be no price to tap
        if (bought) {
            ASSERT_TRUE(asked);
        }
        game.RunSeconds(2);  // the coins fly and the thing lands before its count shows
        EXPECT_EQ(game.Label(p.counter), bought ? "1" : "0");
        EXPECT_EQ(game.Label("TotalCashText"), std::to_string(bought ? 0 : coins));
        ASSERT_TRUE(game.SavedProgress().has_value());
        EXPECT_EQ(game.SavedProgress()->UserValue, bought ? 0 : coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, ExactPrice,
                         ::testing::Values(Purchase{"BagBtnTargetWindow", "BagsCountertxt", 10},
                                           Purchase{"RebotBtnTargetWindow", "RebotCountertxt", 200},
                                           Purchase{"LolipopBtnTargetWindow", "LolipopCountertxt",
                                                    200}));

}  // namespace
