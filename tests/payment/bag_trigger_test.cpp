#include <gtest/gtest.h>

#include "payment/counter_fixture.hpp"

using namespace platform;

namespace {

// A good lying on the counter at (0, -1.5), its price keyed: draggable, its collider on, the
// bag in place with its collider on.
class Bagging : public CounterFixture {
protected:
    void SetUpGoods(int sentSoFar, int goodsOfCustomer, bool shopping) {
        BuildCounter();
        GameManager::Instance().GamebyCash = shopping;
        CashierCounter::ProductCounter = sentSoFar;
        CashierCounter::NoOfGoods = goodsOfCustomer;
        NewCustomer();
        Obj("EnterAmountandPlus").SetActive(true);  // shown when the good was sent
        GameObject& goods = engine.scene().Instantiate(*till().Products[0], {0, -1.5f, 0}, 0);
        goods.name = "Good";
        till().CloneProduct = goods.ref();
        goods.Get<BoxCollider2D>()->SetEnabled(true);
        goods.Get<ProductsDrag>()->SetEnabled(true);
        Frames(1);  // the drag starts and takes its home
    }

    // Press on the good, drag it half way and then onto the bag; the second move touches.
    void DragGoodsIntoBag() {
        Press({0, -1.5f});
        Move({1.5f, -0.2f});
        EXPECT_TRUE(engine.Find("Good"));
        Move({3, 1});
    }
};

TEST_F(Bagging, TakesTheGoodThenSlidesOutAndCallsTheNextOne) {
    SetUpGoods(1, 3, false);
    DragGoodsIntoBag();
    EXPECT_FALSE(Obj("Good").Get<ProductsDrag>()->enabled());
    EXPECT_FALSE(Obj("Good").Get<BoxCollider2D>()->enabled());
    EXPECT_FALSE(Obj("HandProductToBag").activeSelf());
    EXPECT_EQ(Obj("ShoppingBag").Get<ParticleEffect>()->plays(), 1);
    Release({3, 1});
    // Switched off by the bag: not sent home.
    EXPECT_NEAR(Obj("Good").position().x, 3, 1e-4);
    EXPECT_NEAR(Obj("Good").position().y, 1, 1e-4);
    EXPECT_EQ(Obj("Good").position().z, -1);

    Frames(4);  // 0.1 s after the touch, counting the release frame
    EXPECT_TRUE(engine.Find("Good"));
    Frames(1);
    EXPECT_FALSE(engine.Find("Good"));

    Frames(29);
    EXPECT_TRUE(Obj("ShoppingBag").Get<BoxCollider2D>()->enabled());
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    Frames(1);  // 0.6 s after the touch
    EXPECT_FALSE(Obj("ShoppingBag").Get<BoxCollider2D>()->enabled());
    EXPECT_EQ(CashierCounter::ProductCounter, 2);
    EXPECT_EQ(log.Count("by not cash"), 1);

    Run(1.1);
    EXPECT_EQ(Obj("ShoppingBag").position(), (Vec3{6, 1, 0}));
    Run(2);
    EXPECT_FALSE(till().CloneCustomer->Get<SpriteButton>()->enabled());
}

TEST_F(Bagging, InShoppingModeTheNextGoodComesWithoutTheCashierLine) {
    SetUpGoods(1, 2, true);
    DragGoodsIntoBag();
    Run(0.7);
    EXPECT_EQ(CashierCounter::ProductCounter, 2);
    EXPECT_EQ(log.Count("by not cash"), 0);
}

TEST_F(Bagging, AfterTheLastGoodTheCustomerCanBeTappedTwoSecondsLater) {
    SetUpGoods(3, 3, false);
    DragGoodsIntoBag();
    Release({3, 1});
    Frames(154);  // one frame short of 2.6 s after the touch, with the release frame
    SpriteButton& button = *till().CloneCustomer->Get<SpriteButton>();
    EXPECT_FALSE(button.enabled());
    EXPECT_TRUE(Obj("EnterAmountandPlus").activeSelf());
    Frames(1);
    EXPECT_TRUE(button.enabled());
    EXPECT_FALSE(Obj("EnterAmountandPlus").activeSelf());
    EXPECT_TRUE(Obj("DialogTapCustomer").activeSelf());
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
        DropOnto(thing, kBagAt);
        Run(0.7);
        EXPECT_TRUE(engine.Find(std::string("stranger ") + tag)) << tag;
        EXPECT_EQ(CashierCounter::ProductCounter, 1) << tag;
        EXPECT_TRUE(Obj("ShoppingBag").Get<BoxCollider2D>()->enabled()) << "the bag stays ready";
    }
}

TEST_F(Bagging, AGoodReleasedBeforeReachingTheBagGoesBackToTheCounter) {
    SetUpGoods(1, 3, false);
    Press({0, -1.5f});
    Move({1.5f, -0.2f});
    Release({1.5f, -0.2f});
    Run(1);
    EXPECT_EQ(Obj("Good").position(), (Vec3{0, -1.5f, 0}));
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
}

}  // namespace
