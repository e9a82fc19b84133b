/*
 * Checks the cash till opened after a shopping trip, where the goods come from the shopper's list.
 * Singletons and static fields carry state from scene to scene, so the tests set them first, then
 * load the counter and read texts, log lines and statics back. Anything set after the load would
 * miss what the counter does while loading. Some tests also run the clock to watch the goods ride
 * in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "support/till_fixture.hpp"
#include "till/counter_places.hpp"
#include "till/products_drag.hpp"

namespace {

using platform::GameObject;

const std::vector<std::string> kList = {"apple", "milk", "bread", "cheese"};

class TillShoppingMode : public TillFixture {
protected:
    // With LevelNo at 2 the target is the 6 of CustomerINLevel2; a test that wants another level
    // replaces LevelNo before it loads.
    TillShoppingMode() {
        GameManager& game = GameManager::Instance();
        game.GamebyCash = true;
        game.CustomerINLevel2 = 6;
        game.CustomerINLevel10 = 5;
        SelectionScene::LevelNo = 2;
    }

    void OpenCounter(std::vector<std::string> list = kList) {
        LoadTill("Category2", TillSceneSettings().ShoppingList(std::move(list)));
    }

    // A missing line gives the number of log lines, one past the last index, so it counts as later
    // than any line found.
    int LogIndex(const std::string& line) {
        const auto& lines = log.Lines();
        return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }

    const std::vector<platform::ObjectRef>& List() {
        return Object("Shop").Get<CashPlayShopping>()->CloneItemToBuy;
    }
};

TEST_F(TillShoppingMode, LaterCustomerOfTheLevelComesAtOnce) {
    GameManager::Instance().totalCustomer = 4;
    GameManager::Instance().CountCustomers = 2;  // served so far in this level
    CashierCounter::TotalNoOfCustomers = 9;
    CashierCounter::SlipsInLevel = 2;
    OpenCounter();

    // With 4 customers in the level and 2 served the text shows 1; a level's first customer sees
    // the full 6.
    EXPECT_EQ(Text("CustomersTargetText"), "1");
    EXPECT_FALSE(IsSwitchedOn("TargetWindowDialog"));
    EXPECT_TRUE(IsSwitchedOn("PauseButton")) << "the shopper's counter can be paused too";
    // These values, put in before the load, are still there: a later customer resets neither the
    // target nor the slips.
    EXPECT_EQ(CashierCounter::TotalNoOfCustomers, 9);
    EXPECT_EQ(GameManager::Instance().totalCustomer, 4);
    EXPECT_EQ(CashierCounter::SlipsInLevel, 2);
    // One below the first list index, so the first goods item brings it to 0.
    EXPECT_EQ(CashierCounter::ProductNo, -1);
    EXPECT_EQ(CashierCounter::NoOfGoods, 4);
    EXPECT_TRUE(log.Contains("total customers are4"));
    EXPECT_TRUE(log.Contains("no of goods =4"));
    EXPECT_FALSE(log.Contains("the total amount is = 100"));
    EXPECT_EQ(Text("TotalCashText"), "100");
    EXPECT_EQ(CashierCounter::BagCost, 10);
    RunSeconds(1);
    EXPECT_TRUE(till().CloneCustomer);
}

// The first customer of a level sets its target and starts the slips afresh, also when an
// earlier shopping level of the same run left its target behind.
TEST_F(TillShoppingMode, FirstCustomerSetsTheLevelTargetAfterComing) {
    GameManager& game = GameManager::Instance();
    game.lev2 = true;
    game.CountCustomers = 0;
    game.totalCustomer = 4;  // left by the level played before
    CashierCounter::SlipsInLevel = 2;
    OpenCounter();

    EXPECT_EQ(CashierCounter::TotalNoOfCustomers, 6);
    EXPECT_EQ(game.totalCustomer, 6);
    EXPECT_EQ(Text("CustomersTargetText"), "6");
    // The 4 left behind is logged before the new 6, so the old target still stands when the first
    // line is written.
    EXPECT_LT(LogIndex("total customers are4"), LogIndex("6"));
    // Needed because a missing "6" would get the log's length as its index and still pass the
    // check above.
    EXPECT_LT(LogIndex("6"), static_cast<int>(log.Lines().size()));
    EXPECT_EQ(game.currentforlevel2, 2);
    EXPECT_EQ(game.CountCustomers, 0);
    EXPECT_EQ(CashierCounter::SlipsInLevel, 0);
}

// Each case sets one flag; PrintTo relies on that and prints 3 whenever neither of the first two
// is set.
struct CategoryStart {
    bool lev1, lev2, lev3;
};

void PrintTo(const CategoryStart& c, std::ostream* out) {
    *out << "category" << (c.lev1 ? 1 : c.lev2 ? 2 : 3);
}

class TillShoppingCategory : public TillShoppingMode,
                             public ::testing::WithParamInterface<CategoryStart> {};

TEST_P(TillShoppingCategory, TheFirstCustomerStoresTheLevelOfTheFlaggedCategory) {
    const CategoryStart& c = GetParam();
    GameManager& game = GameManager::Instance();
    game.lev1 = c.lev1;
    game.lev2 = c.lev2;
    game.lev3 = c.lev3;
    OpenCounter();
    EXPECT_EQ(game.CountCustomers, 0);
    EXPECT_EQ(game.currentforlevel1, c.lev1 ? 2 : 0);
    EXPECT_EQ(game.currentforlevel2, c.lev2 ? 2 : 0);
    EXPECT_EQ(game.currentforlevel3, c.lev3 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, TillShoppingCategory,
                         ::testing::Values(CategoryStart{true, false, false},
                                           CategoryStart{false, true, false},
                                           CategoryStart{false, false, true}));

TEST_F(TillShoppingMode, OnlyTheFirstCustomerOfLevelTenUnlocks) {
    // With 4 served the record stays at 2; with 0 served it goes from 2 to 3. Each pass saves a
    // new record first, so the second does not build on the first.
    for (int servedSoFar : {4, 0}) {
        SCOPED_TRACE(servedSoFar);
        GameSaveData record;
        record.unlockLevel = 2;
        SaveProgress(record);
        GameManager::Instance().currentLevel = 2;
        GameManager::Instance().CountCustomers = servedSoFar;
        SelectionScene::LevelNo = 10;
        OpenCounter();
        const int expected = servedSoFar == 0 ? 3 : 2;
        EXPECT_EQ(GameSaveData::Instance->unlockLevel, expected);
        EXPECT_EQ(SavedProgress()->unlockLevel, expected);
    }
}

TEST_F(TillShoppingMode, GoodsComeFromTheListInListOrder) {
    GameManager::Instance().totalCustomer = 2;
    OpenCounter();
    engine.random().Seed(77);
    // The customer, first at this counter, sets off the first goods item at 0.7 s; each later
    // one is called by the bag.
    RunSeconds(0.7);
    for (std::size_t i = 0; i < kList.size(); ++i) {
        SCOPED_TRACE(kList[i]);
        // Goods come on 0.4 s after they are called; with the 3.1 s below that makes 3.5 s, when
        // they have stopped.
        RunSeconds(0.4);
        EXPECT_EQ(CashierCounter::ProductNo, static_cast<int>(i));
        ASSERT_TRUE(till().CloneProduct);
        GameObject& goods = *till().CloneProduct;
        EXPECT_EQ(goods.name, kList[i]);
        // What rides the belt is a separate object, active and at full scale, while the list's own
        // entry stays switched off at 0.6.
        EXPECT_NE(&goods, List()[i].get());
        EXPECT_TRUE(goods.activeSelf());
        EXPECT_EQ(goods.parent(), nullptr);
        EXPECT_EQ(goods.Get<platform::Sprite>()->sortingOrder, 13);
        EXPECT_FLOAT_EQ(goods.localScale().x, 1);
        EXPECT_FLOAT_EQ(goods.localScale().y, 1);
        EXPECT_FLOAT_EQ(goods.localScale().z, 0);
        EXPECT_NEAR(goods.position().x, -7.04f, 1e-4);
        EXPECT_EQ(goods.Get<platform::SpriteButton>(), nullptr);
        EXPECT_EQ(goods.Get<platform::BoxCollider3D>(), nullptr);
        EXPECT_FALSE(List()[i]->activeSelf());
        EXPECT_FLOAT_EQ(List()[i]->localScale().x, 0.6f);

        RunSeconds(3.1);
        EXPECT_NEAR(goods.position().x, counter_places::kGoodsAtCounter.x, 1e-4);
        ASSERT_NE(goods.Get<ProductsDrag>(), nullptr);
        // Drag and collider are attached but still off while the price key pulses, so the goods
        // cannot be dragged yet.
        EXPECT_FALSE(goods.Get<ProductsDrag>()->enabled());
        ASSERT_NE(goods.Get<platform::BoxCollider2D>(), nullptr);
        EXPECT_FALSE(goods.Get<platform::BoxCollider2D>()->enabled());
        EXPECT_EQ(PulsingDigits().size(), 1u);

        // Takes the place of the bag's call. It runs after the fourth item too, but no time passes
        // then and nothing is checked.
        till().SpawnProduct();
        till().SpawnPriceTag();
    }
}

TEST_F(TillShoppingMode, EmptyListPutsNothingOnTheBelt) {
    GameManager::Instance().totalCustomer = 2;
    OpenCounter({});
    EXPECT_EQ(CashierCounter::NoOfGoods, 0);
    EXPECT_TRUE(log.Contains("no of goods =0"));
    // Longer than the 0.7 s before the goods start plus the 3.5 s they would need, so nothing can
    // still be on its way.
    RunSeconds(7);
    // The start is counted even though no goods were made.
    EXPECT_EQ(CashierCounter::ProductCounter, 1);
    EXPECT_FALSE(till().CloneProduct);
    EXPECT_FALSE(Object("ProductSlider").Get<platform::SpriteAnimator>()->enabled());
}

}  // namespace
