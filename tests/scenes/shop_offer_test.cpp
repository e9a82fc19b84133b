#include <gtest/gtest.h>

#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "platform/touch_answer.hpp"
#include "support/game_driver.hpp"

// The counter shop played by pointer as a child plays it: a tap on a buy button only shows the
// price, a tap on the price bubble buys and the coins fly off, a thing owned is used instead of
// bought again, and a child without enough coins gets a kind "not yet".

namespace {

class ShopOffers : public ::testing::Test {
protected:
    void Open(int coins, int lollipops = 0) {
        GameSaveData::Instance->UserValue = coins;
        GameSaveData::Instance->userLolipops = lollipops;
        GameDataHelper::SaveProgess();
        ChooseLevel(1, 1, 2);
        game.engine().random().Seed(3);
        game.Load("CashierCounter");
    }
    int Coins() const { return std::stoi(game.Label("TotalCashText")); }
    int CoinsInFlight() {
        int flying = 0;
        game.engine().ForEachObject([&](platform::GameObject& o) {
            if (o.activeInHierarchy() && o.name.rfind("CoinInFlight", 0) == 0 && !o.parent())
                ++flying;
        });
        return flying;
    }
    bool Shakes(const char* name) const {
        const auto* answer = game.ShownObject(name).Get<platform::TouchAnswer>();
        return answer && answer->shaking();
    }
    GameDriver game;
};

TEST_F(ShopOffers, EachButtonShowsItsPriceAndATapAloneNeverBuys) {
    Open(450);
    for (const char* button : {"BagBtn", "BagBtnTargetWindow"})
        EXPECT_EQ(game.Label(std::string(button) + "Price"), "10") << button;
    for (const char* button :
         {"RebotBtn", "LolipopBtn", "RebotBtnTargetWindow", "LolipopBtnTargetWindow"})
        EXPECT_EQ(game.Label(std::string(button) + "Price"), "200") << button;

    // A child drumming on the robot: the price bubble shows, nothing is bought.
    for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(game.Tap("RebotBtnTargetWindow"));
    EXPECT_EQ(Coins(), 450);
    ASSERT_TRUE(game.IsShown("RebotBtnTargetWindowBubble"));
    EXPECT_EQ(game.Label("RebotBtnTargetWindowBubblePrice"), "200");
    // One bubble at a time: the bag's takes the robot's place.
    ASSERT_TRUE(game.Tap("BagBtnTargetWindow"));
    EXPECT_FALSE(game.IsShown("RebotBtnTargetWindowBubble"));
    EXPECT_TRUE(game.IsShown("BagBtnTargetWindowBubble"));
    // Left alone, the bubble goes again, and its place buys nothing.
    game.RunSeconds(4.1);
    EXPECT_FALSE(game.IsShown("BagBtnTargetWindowBubble"));
    EXPECT_EQ(Coins(), 450);
    EXPECT_EQ(game.SavedProgress()->UserValue, 450);
}

TEST_F(ShopOffers, ATapOnTheBubbleBuysAndTheCoinsFlyToTheButton) {
    Open(450);
    ASSERT_TRUE(game.Tap("RebotBtnTargetWindow"));
    ASSERT_TRUE(game.Tap("RebotBtnTargetWindowBubble"));
    EXPECT_FALSE(game.IsShown("RebotBtnTargetWindowBubble"));
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(game.SavedProgress()->UserValue, 250);
    EXPECT_EQ(CoinsInFlight(), 4);
    EXPECT_TRUE(game.IsShown("RobotHelper")) << "the robot arrives";
    game.RunSeconds(1);
    EXPECT_EQ(CoinsInFlight(), 0) << "the coins have reached the button";

    // The robot helps already: a tap is not a second purchase.
    ASSERT_TRUE(game.Tap("RebotBtnTargetWindow"));
    EXPECT_FALSE(game.IsShown("RebotBtnTargetWindowBubble"));
    EXPECT_EQ(game.Label("RebotCountertxt"), "1");
    EXPECT_EQ(Coins(), 250);
}

TEST_F(ShopOffers, WithoutEnoughCoinsTheAnswerIsAKindNotYet) {
    Open(120);
    const float coinSize = game.ShownObject("CoinIcon").localScale().x;
    ASSERT_TRUE(game.Tap("LolipopBtnTargetWindow"));
    EXPECT_FALSE(game.IsShown("LolipopBtnTargetWindowBubble")) << "nothing to confirm";
    EXPECT_TRUE(Shakes("LolipopBtnTargetWindow"));
    EXPECT_TRUE(game.IsShown("NoMoneyLoli"));
    game.RunSeconds(0.15);
    EXPECT_GT(game.ShownObject("CoinIcon").localScale().x, coinSize * 1.1f) << "the coins pulse";
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(game.ShownObject("CoinIcon").localScale().x, coinSize);
    EXPECT_EQ(Coins(), 120);
    // Never a dead end: what the coins do cover is still offered.
    ASSERT_TRUE(game.Buy("BagBtnTargetWindow"));
    EXPECT_EQ(Coins(), 110);
}

TEST_F(ShopOffers, ALollipopOwnedGoesToTheCustomerInsteadOfBeingBoughtAgain) {
    Open(450, 1);
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("EnterAmountandPlus"); }, 10));
    ASSERT_TRUE(game.Tap("LolipopBtn"));
    EXPECT_FALSE(game.IsShown("LolipopBtnBubble"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "0");
    EXPECT_EQ(Coins(), 450);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("DelightedCustomer"); }, 2));
    EXPECT_EQ(game.SavedProgress()->userLolipops, 0);

    // None left: the next tap offers one, and the bubble buys it.
    ASSERT_TRUE(game.Buy("LolipopBtn"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "1");
    EXPECT_EQ(Coins(), 250);
    EXPECT_TRUE(game.IsShown("LolipopButton")) << "the lollipop to give arrives";
    // This customer has had one: the lollipop waits, and a tap offers another.
    ASSERT_TRUE(game.Tap("LolipopBtn"));
    EXPECT_TRUE(game.IsShown("LolipopBtnBubble"));
    EXPECT_EQ(game.Label("LolipopCountertxt"), "1");
}

}  // namespace
