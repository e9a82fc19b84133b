/*
 * Checks that pausing the till stops game time and takes its keys away, and that resuming gives
 * back just the keys that were on. Pausing works on the keys in the frame after the message, so
 * the tests run one frame before they look. Resuming acts at once.
 */
#include <gtest/gtest.h>

#include "support/till_fixture.hpp"
#include "till/counter_places.hpp"

namespace {

using TillPause = TillFixture;

TEST_F(TillPause, PauseFreezesTheCustomerAndTheGoods) {
    LoadTill();
    till().ReceiveMessage("PlayTarrgetWindow");
    RunSeconds(0.3);  // half way in
    Tap("PauseButton");
    EXPECT_EQ(engine.timeScale(), 0);
    ASSERT_TRUE(till().CloneCustomer);
    // The two bounds show that the pause caught the customer in mid-walk; one already standing at
    // the counter would pass the freeze check below without being frozen.
    const float walkedTo = till().CloneCustomer->position().x;
    EXPECT_GT(walkedTo, -7.66f);
    EXPECT_LT(walkedTo, counter_places::kCustomerAtCounter.x);
    EXPECT_TRUE(IsSwitchedOn("PauseMenuDialog"));

    RunSeconds(10);
    EXPECT_FLOAT_EQ(till().CloneCustomer->position().x, walkedTo);
    EXPECT_EQ(CashierCounter::ProductCounter, 0);

    Tap("ResumeButton");
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(IsSwitchedOn("PauseMenuDialog"));
    RunSeconds(0.5);
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    RunSeconds(3.5);
    EXPECT_EQ(PulsingDigits().size(), 1u);
}

TEST_F(TillPause, ResumeGivesBackTheKeysThePauseTookAway) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"7"}));
    PlayUntilFirstKeyIsOffered();
    Tap("key7");
    ASSERT_TRUE(ButtonOn("keyplus"));

    till().ReceiveMessage("PauseGameBtn");
    RunFrames(1);
    EXPECT_TRUE(PressableDigits().empty());
    EXPECT_FALSE(ButtonOn("keyplus"));
    EXPECT_FALSE(ButtonOn("keyTotal"));
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 0);

    till().ReceiveMessage("PlayGameButton");
    EXPECT_EQ(PressableDigits().size(), 10u);
    EXPECT_EQ(PulsingDigits(), std::vector<int>{});  // the pulse went to plus
    EXPECT_TRUE(ButtonOn("keyplus"));
    EXPECT_FALSE(ButtonOn("keyTotal"));
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 7);
}

TEST_F(TillPause, TotalKeyOfferedDuringThePauseComesBackOnResume) {
    LoadTill();
    till().TotalAmount = 7;  // the goods are keyed and bagged
    till().ReceiveMessage("PauseGameBtn");
    RunFrames(1);
    till().ReceiveMessage("ClickCustomer");
    EXPECT_TRUE(ButtonOn("keyTotal"));
    // The pause takes keys in later frames too, so a key switched on while paused is on for a
    // moment, then taken and remembered for the resume.
    RunFrames(1);
    EXPECT_FALSE(ButtonOn("keyTotal"));
    till().ReceiveMessage("PlayGameButton");
    EXPECT_TRUE(ButtonOn("keyTotal"));
    EXPECT_TRUE(PressableDigits().empty());
}

TEST_F(TillPause, ResumingTwiceGivesNothingBackTheSecondTime) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"2"}));
    PlayUntilFirstKeyIsOffered();
    till().ReceiveMessage("PauseGameBtn");
    RunFrames(1);
    till().ReceiveMessage("PlayGameButton");
    Tap("key2");
    Tap("keyplus");
    EXPECT_TRUE(PressableDigits().empty());
    // Plus has switched the digits off by now. Had the first resume kept its list of keys, this
    // one would wrongly switch all ten on again.
    till().ReceiveMessage("PlayGameButton");
    EXPECT_TRUE(PressableDigits().empty());
    EXPECT_FALSE(ButtonOn("keyplus"));
}

}  // namespace
