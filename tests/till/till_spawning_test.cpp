/*
 * Pins down when the till brings customers, goods and price tags, and which keys it then offers.
 * Timing tests start the counter with the play message or a direct spawn call, then step the scene
 * by frames or seconds and often check just before and just after an event. The tests of order
 * sizes call SpawnCustomer repeatedly without running a frame, because the number of goods is
 * settled inside the call.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "platform/animation_player.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "platform/ui_panel.hpp"
#include "support/till_fixture.hpp"
#include "till/counter_places.hpp"

namespace {

// In rising order, because it is compared with vectors, where order counts.
const std::vector<int> kAllDigits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

using platform::GameObject;
using TillSpawning = TillFixture;

bool BeltRuns(TillFixture& f) {
    return f.Object("ProductSlider").Get<platform::SpriteAnimator>()->enabled();
}

void ExpectAt(const GameObject& o, float x, float y) {
    EXPECT_NEAR(o.position().x, x, 1e-4) << o.name;
    EXPECT_NEAR(o.position().y, y, 1e-4) << o.name;
    EXPECT_FLOAT_EQ(o.position().z, 0) << o.name;
}

TEST_F(TillSpawning, PlayButtonClosesTheTargetWindowAndFixesTheNumberOfGoods) {
    // Equal bounds leave the random draw one outcome, so the 2 expected below is certain.
    LoadTill("CashierCounter", TillSceneSettings().Orders(2, 2));
    Tap("PlayBtn");
    EXPECT_FALSE(IsSwitchedOn("TargetWindowDialog"));
    EXPECT_TRUE(IsSwitchedOn("PauseButton"));
    EXPECT_TRUE(log.Contains("total customers are0"));
    EXPECT_EQ(CashierCounter::NoOfGoods, 2);
    EXPECT_EQ(till().RandGoodsNo, 2);
}

// Frame by frame at 60 frames a second: the level's first customer sets off at the play button
// and stands at the counter 0.6 s later, the goods set off 0.1 s after that and come on at 1.1 s,
// the tag at 1.2 s, and the key is offered at 4.2 s.
TEST_F(TillSpawning, CustomerGoodsAndTagArriveOnTime) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"7"}).Templates(1, 1));
    till().ReceiveMessage("PlayTarrgetWindow");

    ASSERT_EQ(CountNamed(kFirstCustomer), 1);
    GameObject& customer = Object(kFirstCustomer);
    ExpectAt(customer, -7.66f, -0.65f);
    EXPECT_FALSE(customer.Get<platform::SpriteAnimator>()->enabled());

    // 0.6 s is 36 frames, and the customer is still short of the counter then; frame 37 puts it in
    // place.
    RunFrames(36);
    EXPECT_LT(customer.position().x, counter_places::kCustomerAtCounter.x);
    RunFrames(1);
    ExpectAt(customer, counter_places::kCustomerAtCounter.x, counter_places::kCustomerAtCounter.y);
    // 37 + 4 + 1 gives frame 42, or 0.7 s: nothing is counted at 41, and goods and belt start at
    // 42.
    RunFrames(4);
    EXPECT_EQ(CashierCounter::ProductCounter, 0);
    EXPECT_FALSE(BeltRuns(*this));
    RunFrames(1);
    EXPECT_TRUE(customer.Get<platform::SpriteAnimator>()->enabled());
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    EXPECT_TRUE(BeltRuns(*this));
    EXPECT_TRUE(IsSwitchedOn("EnterAmountandPlus"));

    RunFrames(23);
    EXPECT_EQ(CountNamed(kFirstGoods), 0);
    RunFrames(1);
    ASSERT_EQ(CountNamed(kFirstGoods), 1);
    GameObject& goods = Object(kFirstGoods);
    ExpectAt(goods, -7.04f, -1.63f);
    EXPECT_EQ(till().CloneProduct.get(), &goods);

    // The goods came on at 42 + 24 = 66 frames, or 1.1 s; six more make 72, or 1.2 s.
    RunFrames(5);
    EXPECT_EQ(CountNamed("PriceTag_7"), 0);
    RunFrames(1);
    ASSERT_EQ(CountNamed("PriceTag_7"), 1);
    GameObject& tag = Object("PriceTag_7");
    EXPECT_EQ(tag.parent(), &goods);
    // Made at the belt's start; its goods, now its parent, moved on a step in the same frame.
    EXPECT_NEAR(tag.position().x, -7.04f, 0.05f);
    EXPECT_NEAR(tag.position().y, -1.63f, 1e-4);

    // 72 + 180 = 252 frames, or 4.2 s. At 251 the belt still runs and no key can be pressed, so
    // the keypad opens in the very frame the goods stop.
    RunFrames(179);
    EXPECT_TRUE(BeltRuns(*this));
    EXPECT_TRUE(PressableDigits().empty());
    RunFrames(1);
    EXPECT_FALSE(BeltRuns(*this));
    ExpectAt(goods, counter_places::kGoodsAtCounter.x, counter_places::kGoodsAtCounter.y);
    EXPECT_EQ(PressableDigits(), kAllDigits) << "a wrong digit shows what was pressed";
    EXPECT_EQ(PulsingDigits(), std::vector<int>{7});
    EXPECT_TRUE(AnimationOn("key7"));
}

// The customers after the first come as a queue does: a second's wait, then a two-second walk.
TEST_F(TillSpawning, LaterCustomersTakeTheirTime) {
    LoadTill("CashierCounter", TillSceneSettings().Templates(1, 1));
    till().ReceiveMessage("PlayTarrgetWindow");
    RunSeconds(1);
    // Kept only to compare identity; it is not followed once the next customer has taken the slot.
    const GameObject* first = till().CloneCustomer.get();
    ASSERT_TRUE(first);
    till().SpawnCustomer();  // as the till calls the next one once a customer has gone

    RunFrames(59);
    EXPECT_EQ(till().CloneCustomer.get(), first) << "the next one waits a second";
    RunFrames(1);
    ASSERT_TRUE(till().CloneCustomer);
    ASSERT_NE(till().CloneCustomer.get(), first);
    GameObject& next = *till().CloneCustomer;
    ExpectAt(next, -7.66f, -0.65f);
    // Two seconds are 120 frames. One frame less leaves the customer short, and checking at 121
    // gives the last step room to land.
    RunFrames(119);
    EXPECT_LT(next.position().x, counter_places::kCustomerAtCounter.x);
    RunFrames(2);
    ExpectAt(next, counter_places::kCustomerAtCounter.x, counter_places::kCustomerAtCounter.y);
}

TEST_F(TillSpawning, PriceTagEndsBesideItsGoodsAndTravelsWithThem) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"3"}).Templates(2, 1));
    PlayUntilFirstKeyIsOffered();
    GameObject& goods = Object(kFirstGoods);
    GameObject& tag = Object("PriceTag_3");
    ExpectAt(tag, counter_places::kPriceTagAtCounter.x, counter_places::kPriceTagAtCounter.y);
    EXPECT_NEAR(tag.position().x - goods.position().x, 0.74f, 1e-4);

    // The tag is a child of the goods, so its offset of 0.74 survives the move: 3 + 0.74 = 3.74,
    // with y equal to the goods' 1.
    goods.SetPosition({3, 1, 0});
    EXPECT_NEAR(tag.position().x, 3.74f, 1e-4);
    EXPECT_NEAR(tag.position().y, 1, 1e-4);
}

// An empty digits list means that the tag must leave the whole keypad closed.
struct OfferedKey {
    const char* tag;
    std::vector<int> digits;
};

void PrintTo(const OfferedKey& c, std::ostream* out) {
    *out << "tag_" << c.tag;
}

class TillPriceKey : public TillFixture, public ::testing::WithParamInterface<OfferedKey> {};

TEST_P(TillPriceKey, OnlyTheKeyOfTheTagPulses) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({GetParam().tag}));
    till().ReceiveMessage("PlayTarrgetWindow");
    // The goods stop at 4.2 s, so at 4 s the keys can still be switched on by hand before that;
    // 2.7 s more ends at 6.7 s, well after the stop.
    RunSeconds(4);
    // Keys left pressable from before are taken away when the goods stop.
    for (int d = 0; d <= 9; ++d)
        Object("key" + std::to_string(d)).Get<platform::SpriteButton>()->SetEnabled(true);
    RunSeconds(2.7);
    // A price on the tag opens the whole keypad with its key pulsing; a tag without a price
    // (none is made by the game) offers nothing.
    EXPECT_EQ(PressableDigits(), GetParam().digits.empty() ? std::vector<int>{} : kAllDigits);
    EXPECT_EQ(PulsingDigits(), GetParam().digits);
}

// Tag 0 counts as having no price, just like a tag whose name is no number.
INSTANTIATE_TEST_SUITE_P(Tags, TillPriceKey,
                         ::testing::Values(OfferedKey{"1", {1}}, OfferedKey{"5", {5}},
                                           OfferedKey{"9", {9}}, OfferedKey{"0", {}},
                                           OfferedKey{"Untagged", {}}));

TEST_F(TillSpawning, BagCallsTheNextGoodsWhichCountAtOnce) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"4"}));
    // No customer is needed: the two calls alone count the goods and run the belt before a single
    // frame has passed.
    till().SpawnProduct();
    till().SpawnPriceTag();
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    EXPECT_TRUE(BeltRuns(*this));
    EXPECT_TRUE(IsSwitchedOn("EnterAmountandPlus"));
    // 209 + 1 frames are 3.5 s, the same span as from 0.7 s to 4.2 s for a customer's first goods.
    RunFrames(209);
    EXPECT_TRUE(PressableDigits().empty());
    EXPECT_TRUE(BeltRuns(*this));
    RunFrames(1);
    EXPECT_EQ(PulsingDigits(), std::vector<int>{4});
    EXPECT_FALSE(BeltRuns(*this));
}

TEST_F(TillSpawning, EqualMinAndMaxOrderAlwaysBringThatMany) {
    LoadTill("CashierCounter", TillSceneSettings().Orders(3, 3));
    for (int i = 0; i < 50; ++i) {
        till().SpawnCustomer();
        ASSERT_EQ(CashierCounter::NoOfGoods, 3);
    }
}

TEST_F(TillSpawning, GoodsPerCustomerRangeIncludesBothEnds) {
    LoadTill("CashierCounter", TillSceneSettings().Orders(1, 4));
    std::set<int> counts;
    // Were the four counts equally likely, the chance of missing one in 400 draws would be about 4
    // * 0.75^400, practically zero. The exact set also rejects a 0 or a 5.
    for (int i = 0; i < 400; ++i) {
        till().SpawnCustomer();
        EXPECT_EQ(till().RandGoodsNo, CashierCounter::NoOfGoods);
        counts.insert(CashierCounter::NoOfGoods);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(TillSpawning, TimerPanelSlidesInAfterTheCustomerSetsOff) {
    LoadTill();
    const platform::UiPanel& panel = *Object("TimmerMover").Get<platform::UiPanel>();
    till().ReceiveMessage("PlayTarrgetWindow");
    // At 1.1 s the panel has not moved yet. At 2.1 s it is about halfway, near -307.5 with 10
    // units of slack, and by 3.2 s it rests at exactly 0.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(panel.anchoredX(), -615);
    RunSeconds(1);
    EXPECT_NEAR(panel.anchoredX(), -615 / 2.f, 10);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(panel.anchoredX(), 0);
}

}  // namespace
