/*
 * Checks what the shop sells and what happens to the goods: bags for 10 coins, robots and
 * lollipops for 200 each. A test writes a save record, loads the till from it, then buys or gives
 * through buttons or messages. It compares the till's counters, the labels on screen and the
 * record saved afterwards, because these three do not all change at the same moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/animation_player.hpp"
#include "platform/particle_effect.hpp"
#include "support/till_fixture.hpp"

namespace {

class TillShop : public TillFixture {
protected:
    // The record must be saved before LoadTill, since the till takes its coins and stock from the
    // save while loading.
    void OpenShop(int coins, int bags = 0, int lollipops = 0) {
        GameSaveData r;
        r.UserValue = coins;
        r.UserBags = bags;
        r.userLolipops = lollipops;
        SaveProgress(r);
        LoadTill();
    }
    // The first customer of the level, come to the counter.
    platform::GameObject& WaitForCustomer() {
        // Gives up after 600 frames, so a customer who never comes ends in a failed test and not
        // in an endless loop. It throws because ASSERT macros cannot be used in a function that
        // returns a value.
        for (int frame = 0; frame < 600 && !till().CloneCustomer; ++frame) RunFrames(1);
        if (!till().CloneCustomer) throw std::runtime_error("no customer came");
        RunSeconds(2);  // walked in
        return *till().CloneCustomer;
    }
    int SparklesPlayed() { return Object("BagBuyParti").Get<platform::ParticleEffect>()->plays(); }
};

TEST_F(TillShop, TheTargetWindowShowsTheStockBeforeAnythingIsBought) {
    OpenShop(50, 4, 2);
    EXPECT_EQ(Text("BagsCounterTargetWindowText"), "4");
    EXPECT_EQ(Text("RebotCounterTargetWindowText"), "0");
    EXPECT_EQ(Text("LolipopCounterTargetWindowText"), "2");
}

// The purchase is whole at the press: leaving the scene at once loses neither the coins nor the
// bag. The small bag flies in, and the new number shows when it lands.
TEST_F(TillShop, ABagIsBoughtWholeAtThePressAndItsNumberShowsWhenItLands) {
    // Ten coins pay for exactly one bag, so this also covers the edge where the balance equals the
    // price and ends at 0.
    OpenShop(10, 2);
    till().ReceiveMessage("BuyBag");
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 0);
    EXPECT_EQ(Text("TotalCashText"), "0");
    ASSERT_EQ(CountNamed(kSmallBag), 1);
    const platform::GameObject& smallBag = Object(kSmallBag);
    EXPECT_NEAR(smallBag.position().x, -2.02f, 1e-5);
    EXPECT_NEAR(smallBag.position().y, -0.16f, 1e-5);
    EXPECT_TRUE(smallBag.Get<platform::AnimationPlayer>()->enabled());
    EXPECT_EQ(till().BagsCounter, 3);
    EXPECT_EQ(SavedProgress()->UserBags, 3);
    EXPECT_EQ(SavedProgress()->UserValue, 0);
    EXPECT_EQ(Text("BagsCountertxt"), "2");

    // The flight lasts 60 frames. After 59 nothing has sparkled; the 60th changes both labels and
    // plays the effect once, while the small bag itself is still there until the frame after.
    RunFrames(59);
    EXPECT_EQ(SparklesPlayed(), 0);
    RunFrames(1);
    EXPECT_EQ(Text("BagsCountertxt"), "3");
    EXPECT_EQ(Text("BagsCounterTargetWindowText"), "3");
    EXPECT_EQ(SparklesPlayed(), 1);
    EXPECT_EQ(CountNamed(kSmallBag), 1);
    RunFrames(1);
    EXPECT_EQ(CountNamed(kSmallBag), 0);

    // The notice is still off, so the purchase with exactly enough coins did not raise it. The
    // next press finds 0 coins and does.
    EXPECT_FALSE(IsSwitchedOn("NoMoneyBag"));
    Tap("BagBtnTargetWindow");
    EXPECT_TRUE(IsSwitchedOn("NoMoneyBag"));
}

TEST_F(TillShop, BagWithoutEnoughCoinsOnlyShowsTheNotice) {
    OpenShop(9, 2);
    till().ReceiveMessage("BuyBag");
    EXPECT_EQ(log.Count("in on bag"), 1);
    EXPECT_TRUE(IsSwitchedOn("NoMoneyBag"));
    EXPECT_EQ(CountNamed(kSmallBag), 0);
    // Longer than a bag's flight, so a bag or a charge that came late would show up in the checks
    // below.
    RunSeconds(1.5);
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 9);
    EXPECT_EQ(till().BagsCounter, 2);
    EXPECT_EQ(SavedProgress()->UserBags, 2);
    EXPECT_EQ(SparklesPlayed(), 0);
}

TEST_F(TillShop, TwoQuickBagPressesBuyTwoBags) {
    OpenShop(25);
    till().ReceiveMessage("BuyBag");
    // Pressed while the first bag is still flying: 25 coins go to 15 and then 5, and the second
    // purchase must count on from the first and not overwrite it.
    till().ReceiveMessage("BuyBag");
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 5);
    RunSeconds(1.1);
    EXPECT_EQ(till().BagsCounter, 2);
    EXPECT_EQ(SavedProgress()->UserBags, 2);
    EXPECT_EQ(SavedProgress()->UserValue, 5);
}

// A robot helps for the level it is bought in; its coins are spent for good at once.
TEST_F(TillShop, RobotHelpsForOneLevelAndItsCoinsAreSavedAtOnce) {
    OpenShop(250);
    EXPECT_FALSE(IsSwitchedOn("RobotHelper"));
    Buy("RebotBtnTargetWindow");
    EXPECT_EQ(till().RebotCounter, 1);
    EXPECT_EQ(Text("RebotCountertxt"), "1");
    EXPECT_EQ(Text("RebotCounterTargetWindowText"), "1");
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 50);
    EXPECT_EQ(Text("TotalCashText"), "50");
    EXPECT_EQ(SavedProgress()->UserValue, 50);
    EXPECT_TRUE(IsSwitchedOn("RobotHelper"));

    // The robot that already helps is not bought again.
    Buy("RebotBtnTargetWindow");
    EXPECT_EQ(till().RebotCounter, 1);
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 50);

    // Loading again separates what is saved from what lasts one level: the 50 coins left of 250
    // come back, the robot does not.
    LoadTill();
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 50);
    EXPECT_EQ(till().RebotCounter, 0);
    EXPECT_EQ(Text("RebotCountertxt"), "0");
    EXPECT_FALSE(IsSwitchedOn("RobotHelper"));
}

TEST_F(TillShop, LollipopsAreChargedCountedAndSaved) {
    OpenShop(400, 0, 1);
    Buy("LolipopBtnTargetWindow");
    EXPECT_FALSE(IsSwitchedOn("NoMoneyLoli"));
    EXPECT_EQ(SavedProgress()->userLolipops, 2);
    EXPECT_EQ(SavedProgress()->UserValue, 200);
    // The second purchase spends the last 200 coins, taking the stock from 2 to 3. The third
    // attempt below has 0 coins and must change neither the stock nor the save.
    Buy("LolipopBtnTargetWindow");
    EXPECT_EQ(till().LolipopCounter, 3);
    EXPECT_EQ(Text("LolipopCountertxt"), "3");
    EXPECT_EQ(Text("LolipopCounterTargetWindowText"), "3");
    EXPECT_EQ(CashierCounter::TotalMoneyUser, 0);
    EXPECT_EQ(Text("TotalCashText"), "0");
    EXPECT_EQ(SavedProgress()->userLolipops, 3);
    EXPECT_EQ(SavedProgress()->UserValue, 0);

    Buy("LolipopBtnTargetWindow");
    EXPECT_TRUE(IsSwitchedOn("NoMoneyLoli"));
    EXPECT_EQ(till().LolipopCounter, 3);
    EXPECT_EQ(SavedProgress()->userLolipops, 3);
}

TEST_F(TillShop, BuyingTheFirstLollipopOffersItsControl) {
    OpenShop(200);
    EXPECT_FALSE(IsSwitchedOn("LolipopButton"));
    till().ReceiveMessage("BuyLolipop");
    EXPECT_TRUE(IsSwitchedOn("LolipopButton"));
}

// A lollipop goes to the customer at the counter, one each; without a customer it stays.
TEST_F(TillShop, ALollipopGoesToTheCustomerWhoIsDelighted) {
    OpenShop(0, 0, 3);
    Tap("PlayBtn");
    Tap("LolipopButton");
    EXPECT_EQ(till().LolipopCounter, 3) << "no customer at the counter yet";

    platform::GameObject& customer = WaitForCustomer();
    // Taken before the gift, because the hop changes the scale and the test needs the resting size
    // to compare with, both during the joy and after it.
    const float scale = customer.localScale().x;
    Tap("LolipopButton");
    EXPECT_EQ(till().LolipopCounter, 2);
    EXPECT_EQ(Text("LolipopCountertxt"), "2");
    EXPECT_EQ(Text("LolipopCounterTargetWindowText"), "3");  // using one leaves it as it was
    EXPECT_EQ(SavedProgress()->userLolipops, 2);
    EXPECT_TRUE(IsSwitchedOn("LolipopButton"));
    RunSeconds(1);
    EXPECT_TRUE(IsSwitchedOn("DelightedCustomer"));
    EXPECT_GT(customer.localScale().x, scale) << "a hop of joy";
    // The first gift has already lowered the stock from 3 to 2, so two are left and only the limit
    // per customer can refuse this one.
    Tap("LolipopButton");
    EXPECT_EQ(till().LolipopCounter, 2) << "one lollipop per customer";
    RunSeconds(2);
    EXPECT_FALSE(IsSwitchedOn("DelightedCustomer"));
    EXPECT_NEAR(customer.localScale().x, scale, 1e-4);
}

TEST_F(TillShop, LastLollipopGivenTakesTheControlAwayAndNoneLeftDoesNothing) {
    OpenShop(0, 0, 1);
    Tap("PlayBtn");
    WaitForCustomer();
    Tap("LolipopButton");
    EXPECT_EQ(till().LolipopCounter, 0);
    EXPECT_FALSE(IsSwitchedOn("LolipopButton"));
    EXPECT_EQ(SavedProgress()->userLolipops, 0);

    // Sent as a message because the button is now off and a tap could not reach the handler. With
    // a stock of 0 it must not count down to -1.
    till().ReceiveMessage("LoliPopClicked");
    EXPECT_EQ(till().LolipopCounter, 0);
    EXPECT_EQ(Text("LolipopCountertxt"), "0");
    EXPECT_EQ(SavedProgress()->userLolipops, 0);
}

// A stock below zero in the save file (an older game wrote such files) counts as none: the
// counter shows 0 bags and no lollipop to give.
TEST_F(TillShop, AStockBelowZeroInTheFileCountsAsNone) {
    // Only the two stocks are set here and the coins keep their default, so the zeros below come
    // from how -3 and -2 are read.
    GameSaveData record;
    record.UserBags = -3;
    record.userLolipops = -2;
    SaveProgress(record);
    LoadTill();
    EXPECT_EQ(Text("BagsCountertxt"), "0");
    EXPECT_EQ(Text("LolipopCountertxt"), "0");
    EXPECT_FALSE(IsSwitchedOn("LolipopButton"));
}

}  // namespace
