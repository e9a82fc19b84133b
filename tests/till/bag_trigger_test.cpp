#include <gtest/gtest.h>

#include "support/counter_fixture.hpp"
#include "till/counter_places.hpp"

using namespace platform;

namespace {

// A good lying where the goods stop on the counter, its price keyed: draggable, its collider
// on, and the bag slid in above it with its collider on, as the plus key leaves them.
class Bagging : public CounterFixture {
protected:
    static constexpr Vec2 kGoods = counter_places::kGoodsAtCounter;
    static constexpr Vec2 kBag = counter_places::kBagAtCounter;
    // A step of the drag that stays clear of the bag.
    static constexpr Vec2 kAside{kGoods.x - 1, kGoods.y};

    void SetUpGoods(int sentSoFar, int goodsOfCustomer, bool shopping) {
        BuildCounter();
        GameManager::Instance().GamebyCash = shopping;
        CashierCounter::ProductCounter = sentSoFar;
        CashierCounter::NoOfGoods = goodsOfCustomer;
        NewCustomer();
        Object("EnterAmountandPlus").SetActive(true);  // shown when the good was sent
        GameObject& bag = Object("ShoppingBag");
        bag.SetPosition({kBag.x, kBag.y, 0});
        bag.Get<BoxCollider2D>()->SetEnabled(true);
        GameObject& goods =
            engine.scene().Instantiate(*till().Products[0], {kGoods.x, kGoods.y, 0}, 0);
        goods.name = "Good";
        till().CloneProduct = goods.ref();
        goods.Get<BoxCollider2D>()->SetEnabled(true);
        goods.Get<ProductsDrag>()->SetEnabled(true);
        RunFrames(1);  // the drag starts and takes its home
    }

    // Press on the good, drag it aside and then onto the bag; the second move touches.
    void DragGoodsIntoBag() {
        Press(kGoods);
        Move(kAside);
        EXPECT_TRUE(engine.Find("Good"));
        Move(kBag);
    }
};

TEST_F(Bagging, TakesTheGoodThenSlidesOutAndCallsTheNextOne) {
    SetUpGoods(1, 3, false);
    DragGoodsIntoBag();
    EXPECT_FALSE(Object("Good").Get<ProductsDrag>()->enabled());
    EXPECT_FALSE(Object("Good").Get<BoxCollider2D>()->enabled());
    EXPECT_FALSE(Object("HandProductToBagIndication").activeSelf());
    EXPECT_EQ(Object("ShoppingBag").Get<ParticleEffect>()->plays(), 1);
    Release(kBag);
    // Switched off by the bag: not sent home.
    EXPECT_NEAR(Object("Good").position().x, kBag.x, 1e-4);
    EXPECT_NEAR(Object("Good").position().y, kBag.y, 1e-4);
    EXPECT_EQ(Object("Good").position().z, -1);

    RunFrames(4);  // 0.1 s after the touch, counting the release frame
    EXPECT_TRUE(engine.Find("Good"));
    RunFrames(1);
    EXPECT_FALSE(engine.Find("Good"));

    RunFrames(29);
    EXPECT_TRUE(Object("ShoppingBag").Get<BoxCollider2D>()->enabled());
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    RunFrames(1);  // 0.6 s after the touch
    EXPECT_FALSE(Object("ShoppingBag").Get<BoxCollider2D>()->enabled());
    EXPECT_EQ(CashierCounter::ProductCounter, 2);
    EXPECT_EQ(log.Count("by not cash"), 1);

    RunSeconds(1.1);
    EXPECT_EQ(Object("ShoppingBag").position(),
              (Vec3{BagTrigger::kOutside.x, BagTrigger::kOutside.y, 0}));
    RunSeconds(2);
    EXPECT_FALSE(till().CloneCustomer->Get<SpriteButton>()->enabled());
}

TEST_F(Bagging, InShoppingModeTheNextGoodComesWithoutTheCashierLine) {
    SetUpGoods(1, 2, true);
    DragGoodsIntoBag();
    RunSeconds(0.7);
    EXPECT_EQ(CashierCounter::ProductCounter, 2);
    EXPECT_EQ(log.Count("by not cash"), 0);
}

TEST_F(Bagging, AfterTheLastGoodTheCustomerCanBeTappedTwoSecondsLater) {
    SetUpGoods(3, 3, false);
    DragGoodsIntoBag();
    Release(kBag);
    RunFrames(154);  // one frame short of 2.6 s after the touch, with the release frame
    SpriteButton& button = *till().CloneCustomer->Get<SpriteButton>();
    EXPECT_FALSE(button.enabled());
    EXPECT_TRUE(Object("EnterAmountandPlus").activeSelf());
    RunFrames(1);
    EXPECT_TRUE(button.enabled());
    EXPECT_FALSE(Object("EnterAmountandPlus").activeSelf());
    EXPECT_TRUE(Object("TapOnCustomer").activeSelf());
    EXPECT_EQ(CashierCounter::ProductCounter, 3);
    EXPECT_EQ(log.Count("by not cash"), 0);
}

// The ready bag takes only the good just keyed: a note, a bill or another good dropped on it
// stays whole, and no next good is called.
TEST_F(Bagging, TakesOnlyTheKeyedGood) {
    SetUpGoods(1, 3, false);
    for (const char* tag : {"Cash", "Change", "Bill", "Goods"}) {
        GameObject& thing = NewObject(std::string("stranger ") + tag, tag, {-7, -4, 0});
        thing.Add<ProductsDrag>().SetEnabled(true);
        DropOnto(thing, {kBag.x, kBag.y, 0});
        RunSeconds(0.7);
        EXPECT_TRUE(engine.Find(std::string("stranger ") + tag)) << tag;
        EXPECT_EQ(CashierCounter::ProductCounter, 1) << tag;
        EXPECT_TRUE(Object("ShoppingBag").Get<BoxCollider2D>()->enabled()) << "the bag stays ready";
    }
}

// The keyed good is taken only while it can be carried: one the bag has already switched off
// (or the plus key has not yet handed over) that touches the ready bag stays on the counter.
TEST_F(Bagging, TakesTheKeyedGoodOnlyWhileItCanBeCarried) {
    SetUpGoods(1, 3, false);
    GameObject& good = *till().CloneProduct;
    good.Get<ProductsDrag>()->SetEnabled(false);
    DropOnto(good, {kBag.x, kBag.y, 0});
    RunSeconds(0.7);
    EXPECT_TRUE(engine.Find("Good"));
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    EXPECT_TRUE(Object("ShoppingBag").Get<BoxCollider2D>()->enabled()) << "the bag stays ready";
}

TEST_F(Bagging, AGoodReleasedBeforeReachingTheBagGoesBackToTheCounter) {
    SetUpGoods(1, 3, false);
    Press(kGoods);
    Move(kAside);
    Release(kAside);
    RunSeconds(1);
    EXPECT_EQ(Object("Good").position(), (Vec3{kGoods.x, kGoods.y, 0}));
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
}

}  // namespace
