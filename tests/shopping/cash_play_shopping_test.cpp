/*
 * Plays the shop scene through a fixture that first sets the shared GameManager and SelectionScene
 * state, then seeds and loads the scene, then reads what the shop built. ChooseLevel has to come
 * before Open, because the shop reads the level and the customers served as it starts. The
 * shopping list and the cart items run in parallel, so one index means the same good in both, and
 * shelf items are matched to them by picture. Movement and buying go through simulated touches,
 * with game time stepped by the driver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "extras/scale_animation.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/shop_layout.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "support/game_driver.hpp"

// The shop of "Category2" as it is built for the game: the shopping list, the cart, buying, the
// hand-over to the counter and the target window, driven by taps on the screen.

namespace {

using platform::GameObject;
using platform::ObjectRef;

// The picture serves as the identity of a good: shelf item, list item and cart item are separate
// objects that share it. The object must have a Sprite, as the pointer is used unchecked.
const std::string& PictureOf(const GameObject& object) {
    return object.Get<platform::Sprite>()->picture;
}

class ShopTest : public ::testing::Test {
protected:
    // What the selection scene hands over for a level of category 2.
    void ChooseLevel(int level, int customersInLevel, int alreadyServed) {
        GameManager& gm = GameManager::Instance();
        gm.currentLevel = 2;
        gm.lev1 = false;
        gm.lev2 = true;
        gm.lev3 = false;
        // The same number goes into all five fields, so the tests don't depend on which of them
        // the shop reads for a level.
        gm.CustomerINLevel1 = gm.CustomerINLevel2 = gm.CustomerINLevel3 = customersInLevel;
        gm.CustomerINLevel9 = gm.CustomerINLevel10 = customersInLevel;
        gm.CountCustomers = alreadyServed;
        SelectionScene::LevelNo = level;
    }

    // Loads the shop; slots, when given, shortens the shopping list's slots before it starts.
    void Open(std::uint64_t seed, int slots = shop_layout::kListSlotCount) {
        game.engine().random().Seed(seed);
        game.engine().LoadSceneNow("Category2");
        // The slots are cut after the load but before the first frame, so the list is built with
        // the shorter row. A list never has more goods than slots.
        shop().ThingsTobuyPlace.resize(slots);
        // Kept as a copy from before the first frame, because the cart items' places are measured
        // from where the marker stood then.
        markerAtStart = shop().ItemsinCart->position();
        game.RunFrames(1);
    }

    // Looked up afresh on each call, since OpenWithListOf may load the scene many times; a
    // reference kept across Open would point into the earlier scene.
    CashPlayShopping& shop() {
        return *game.ShownObject("CashPlayShopping").Get<CashPlayShopping>();
    }
    std::vector<ObjectRef>& List() { return shop().CloneItemToBuy; }
    std::vector<ObjectRef>& CartItems() { return shop().CartinThings; }

    // The shelf item that shows the same good as list item i.
    GameObject& ShelfItemFor(int i) {
        for (const ObjectRef& item : shop().ShopAbleObjects)
            if (PictureOf(*item) == PictureOf(*List()[i])) return *item;
        // Throws because the ASSERT macros only work in functions that return void, and this one
        // has to return a reference.
        throw std::runtime_error("no shelf item for list item");
    }

    // Returns an item that can be tapped without walking first, or nullptr when every good in view
    // is on the list.
    GameObject* UnlistedShelfItemOnScreen() {
        std::set<std::string> wanted;
        for (const ObjectRef& item : List()) wanted.insert(PictureOf(*item));
        for (const ObjectRef& item : shop().ShopAbleObjects)
            if (!wanted.count(PictureOf(*item)) && OnScreen(*item)) return item.get();
        return nullptr;
    }

    float CameraX() { return game.ShownObject("Main Camera").position().x; }
    // Only the distance along x counts, and the limit itself is outside: with the camera at 0, an
    // item at 7.4 is on screen and one at 7.5 is not.
    bool OnScreen(const GameObject& object) {
        return std::abs(object.position().x - CameraX()) < 7.5f;
    }

    // Holds an arrow down until done() holds (or the time runs out), then lets go.
    void HoldArrow(const char* arrow, double maxSeconds, const std::function<bool()>& done) {
        const platform::Vec2 at = platform::TouchPointOf(game.ShownObject(arrow));
        game.engine().pointer().Press(at);
        // This frame runs with the arrow down before done() is first asked, so even a condition
        // that already holds gives one frame of walking. The frame after the release lets the game
        // take in the letting go before the caller measures.
        game.RunFrames(1);
        game.RunUntil(done, maxSeconds);
        game.engine().pointer().Release(at);
        game.RunFrames(1);
    }

    void HoldArrowFor(const char* arrow, double seconds) {
        // The condition never holds, so the arrow stays down for the full time.
        HoldArrow(arrow, seconds, [] { return false; });
    }

    void WalkTo(const GameObject& item) {
        // The direction is picked once, from where the camera stands at the start; the walk ends
        // as soon as the item comes into view, not when it is centred. A failed ASSERT here leaves
        // only this helper, and the calling test carries on.
        const bool right = item.position().x > CameraX();
        HoldArrow(right ? "RightArrow" : "LeftArrow", 20, [&] { return OnScreen(item); });
        ASSERT_TRUE(OnScreen(item)) << item.name;
    }

    // A later customer of the level, with a list of at least that many goods.
    void OpenWithListOf(std::size_t goods) {
        // One customer already served means no target window, so the list exists right after Open
        // and its length can be checked for each seed.
        ChooseLevel(2, 3, 1);
        for (std::uint64_t seed = 1; seed < 50; ++seed) {
            Open(seed);
            if (List().size() >= goods) return;
        }
        FAIL() << "no list of " << goods << " goods";
    }

    // Only for the first customer of a level, when the target window with its play button is up;
    // the list is made by that tap.
    void StartShopping() {
        ASSERT_TRUE(game.Tap("PlayButton"));
        ASSERT_FALSE(List().empty());
    }

    GameDriver game;
    platform::Vec3 markerAtStart;
};

TEST_F(ShopTest, FirstCustomerOfALevelSeesTheTargetWindowBeforeAnyList) {
    ChooseLevel(3, 4, 0);
    Open(1);
    EXPECT_TRUE(game.IsShown("TargetPannel"));
    EXPECT_EQ(game.Label("Main Camera/TargetPannel/LevelNoText"), "3");
    EXPECT_EQ(game.Label("Main Camera/TargetPannel/CustomersTargetText"), "4");
    EXPECT_TRUE(List().empty()) << "no list before the play button";
    EXPECT_FALSE(game.IsShown("ControllerOff"));
    EXPECT_TRUE(GameManager::Instance().GamebyCash);
    EXPECT_EQ(GameManager::Instance().totalCustomer, 4);
    // This holds the chosen level, 3, while currentLevel holds the category, 2.
    EXPECT_EQ(GameManager::Instance().currentforlevel2, 3);

    StartShopping();
    EXPECT_FALSE(game.IsShown("TargetPannel"));
    EXPECT_TRUE(game.IsShown("ControllerOff"));
    EXPECT_TRUE(game.IsShown("ButtonsController"));
}

TEST_F(ShopTest, LaterCustomersShopAtOnceWithTheWantedGoodsPulsing) {
    ChooseLevel(3, 4, 1);
    Open(2);
    EXPECT_FALSE(game.IsShown("TargetPannel"));
    EXPECT_TRUE(game.IsShown("ControllerOff"));
    ASSERT_FALSE(List().empty());
    for (std::size_t i = 0; i < List().size(); ++i) {
        EXPECT_NE(ShelfItemFor(static_cast<int>(i)).Get<ScaleAnimation>(), nullptr);
        EXPECT_FALSE(CartItems()[i]->activeSelf()) << "cart items wait hidden";
    }
    // The loop above proves that wanted goods pulse; equal totals also rule out a pulsing good
    // that nobody asked for.
    int pulsingOnShelves = 0;
    for (const ObjectRef& item : shop().ShopAbleObjects)
        if (item->Get<ScaleAnimation>()) ++pulsingOnShelves;
    EXPECT_EQ(pulsingOnShelves, static_cast<int>(List().size())) << "only wanted goods pulse";
}

// The slots are an upper limit for the list, while the seed decides how many goods it really gets
// and which.
struct ListCase {
    int slots;
    std::uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ListCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.slots << " slots, seed " << c.seed;
}

class ShoppingListTest : public ShopTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ShoppingListTest, ListAndCartItemsAreMadeFromDistinctShelfItems) {
    ChooseLevel(2, 3, 1);
    Open(GetParam().seed, GetParam().slots);
    const int n = static_cast<int>(List().size());
    ASSERT_GE(n, 1);
    ASSERT_LE(n, GetParam().slots);
    if (GetParam().slots == 1) {
        EXPECT_EQ(n, 1);
    }
    ASSERT_EQ(CartItems().size(), List().size());

    // A set drops repeats, so its size equals the list's length only if all the pictures differ.
    std::set<std::string> goods;
    const GameObject& panel = game.ShownObject("MakeChildItemPanal");
    const GameObject& cart = game.ShownObject("Cart");
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("list item " + std::to_string(i));
        GameObject& listItem = *List()[i];
        goods.insert(PictureOf(listItem));
        EXPECT_EQ(listItem.parent(), &panel);
        EXPECT_EQ(listItem.name, ShelfItemFor(i).name);
        EXPECT_EQ(listItem.Get<platform::Sprite>()->sortingOrder, 25);
        EXPECT_FLOAT_EQ(listItem.localScale().x, 0.6f);
        EXPECT_FLOAT_EQ(listItem.localScale().y, 0.6f);
        // The list item keeps its button but switched off, whereas the cart item below has no
        // button at all.
        EXPECT_FALSE(listItem.Get<platform::SpriteButton>()->enabled());
        EXPECT_NE(listItem.Get<ScaleAnimation>(), nullptr);
        const platform::Vec3 slot = shop().ThingsTobuyPlace[i]->position();
        EXPECT_NEAR(listItem.position().x, slot.x, 1e-4);
        EXPECT_NEAR(listItem.position().y, slot.y, 1e-4);

        GameObject& cartItem = *CartItems()[i];
        EXPECT_EQ(PictureOf(cartItem), PictureOf(listItem));
        EXPECT_EQ(cartItem.parent(), &cart);
        EXPECT_EQ(cartItem.Get<platform::Sprite>()->sortingOrder, 16);
        EXPECT_FLOAT_EQ(cartItem.localScale().x, 1.2f);
        EXPECT_FLOAT_EQ(cartItem.localScale().y, 1.2f);
        EXPECT_EQ(cartItem.Get<platform::SpriteButton>(), nullptr);
        // The cart item has a 2D collider and body in place of the 3D collider, which is what lets
        // it fall and come to rest in the cart once it is shown.
        EXPECT_EQ(cartItem.Get<platform::BoxCollider3D>(), nullptr);
        EXPECT_NE(cartItem.Get<platform::BoxCollider2D>(), nullptr);
        EXPECT_NE(cartItem.Get<platform::RigidBody2D>(), nullptr);
        EXPECT_FALSE(cartItem.activeSelf());
        // The first item sits 0.3 left of the marker, the second 0.6 and the third 0.9.
        EXPECT_NEAR(cartItem.position().x, markerAtStart.x - 0.3f * (i + 1), 1e-4)
            << "each cart item 0.3 further left, the first 0.3 left of the marker";
        EXPECT_NEAR(cartItem.position().y, markerAtStart.y, 1e-4);
    }
    EXPECT_EQ(static_cast<int>(goods.size()), n) << "no good twice on one list";
}

// One slot forces a list of a single good; the three seeds with five slots try different draws at
// the same limit.
INSTANTIATE_TEST_SUITE_P(Lengths, ShoppingListTest,
                         ::testing::Values(ListCase{1, 11}, ListCase{2, 12}, ListCase{5, 13},
                                           ListCase{5, 14}, ListCase{5, 15}));

TEST_F(ShopTest, AnUnlistedGoodChangesNothingAndAWantedOneDropsIntoTheCart) {
    // Two goods are needed because buying the last one starts the hand-over two seconds later,
    // which would cut into the falling and walking checks below.
    OpenWithListOf(2);
    GameObject* unlisted = UnlistedShelfItemOnScreen();
    ASSERT_NE(unlisted, nullptr);
    game.TapAt(platform::TouchPointOf(*unlisted));
    // The counter is static, so it must read 0 here for a freshly opened shop, and the stray tap
    // must leave it there.
    EXPECT_EQ(CashPlayShopping::BuyCounter, 0);
    EXPECT_TRUE(unlisted->activeSelf());
    for (std::size_t i = 0; i < List().size(); ++i) {
        EXPECT_TRUE(List()[i]->activeSelf());
        EXPECT_FALSE(CartItems()[i]->activeSelf());
    }

    GameObject& wanted = ShelfItemFor(0);
    WalkTo(wanted);
    game.TapAt(platform::TouchPointOf(wanted));
    EXPECT_EQ(CashPlayShopping::BuyCounter, 1);
    EXPECT_FALSE(wanted.activeSelf());
    EXPECT_FALSE(List()[0]->activeSelf()) << "the good leaves the list";
    GameObject& inCart = *CartItems()[0];
    ASSERT_TRUE(inCart.activeSelf());
    EXPECT_FALSE(inCart.Get<ScaleAnimation>()->enabled());

    // Read right after the tap, before the good has had time to fall.
    const float appearedAt = inCart.position().y;
    game.RunSeconds(1.5);
    const GameObject& cart = game.ShownObject("Cart");
    EXPECT_LT(inCart.position().y, appearedAt - 1) << "it falls";
    EXPECT_NEAR(inCart.position().x, cart.position().x, 1.05f) << "between the cart's walls";
    EXPECT_GT(inCart.position().y, cart.position().y - 0.3f) << "resting on the cart's floor";

    // Walking on, the good rides along in the cart.
    const float fromCart = inCart.position().x - cart.position().x;
    // What is compared is the distance from the cart, since both move across the shop.
    HoldArrowFor("RightArrow", 1);
    EXPECT_NEAR(inCart.position().x - cart.position().x, fromCart, 0.05f);
    EXPECT_GT(inCart.position().y, cart.position().y - 0.3f);
    // Turning round moves the cart to the shopper's other side, and the good with it.
    HoldArrowFor("LeftArrow", 0.5);
    game.RunSeconds(1);
    // The turn may shift the good inside the cart, so this goes back to the walls as the limit
    // instead of the earlier distance.
    EXPECT_NEAR(inCart.position().x, cart.position().x, 1.05f);
    EXPECT_GT(inCart.position().y, cart.position().y - 0.3f);
}

TEST_F(ShopTest, TheLastGoodHandsOverToTheCounterTwoSecondsLater) {
    ChooseLevel(2, 3, 1);
    // With one slot the list has one good, so the first purchase is also the last.
    Open(31, 1);
    ASSERT_EQ(List().size(), 1u);
    GameObject& wanted = ShelfItemFor(0);
    WalkTo(wanted);
    game.TapAt(platform::TouchPointOf(wanted));
    const double boughtAt = game.seconds();

    // At 1.9 seconds nothing may have changed yet; the wait that follows then catches the moment
    // of the switch, which must fall within 0.05 of two seconds.
    game.RunSeconds(1.9);
    EXPECT_FALSE(game.IsShown("ShopOn"));
    // Read these names with care: ShopOn is hidden while shopping and shown at the counter, and
    // CashierSceneOff is the other way round.
    EXPECT_TRUE(game.IsShown("CashierSceneOff"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("ShopOn"); }, 0.5));
    EXPECT_NEAR(game.seconds() - boughtAt, 2.0, 0.05);
    EXPECT_FALSE(game.IsShown("CashierSceneOff"));
    EXPECT_FALSE(game.IsShown("ControllerOff"));
    EXPECT_EQ(shop().Customer->position(), (platform::Vec3{0, 0, 0}));
    // The camera is read one frame after the switch, when it has had a chance to settle.
    game.RunFrames(1);
    EXPECT_NEAR(CameraX(), 0, 1e-4) << "the camera comes to rest on the counter";
    // Here CashierCounter is an object shown inside Category2, not the scene of that name.
    EXPECT_TRUE(game.IsShown("CashierCounter"));
}

TEST_F(ShopTest, WalkingMovesTheShopperAndTheCameraWithinTheShop) {
    ChooseLevel(2, 3, 1);
    Open(41);
    GameObject& customer = game.ShownObject("Customer");
    const float startX = customer.position().x;
    EXPECT_NEAR(CameraX(), shop_layout::kCameraXmin, 1e-4);

    HoldArrowFor("RightArrow", 1);
    const float walked = customer.position().x;
    // One second is 60 frames, and HoldArrow adds one before it starts counting, so 61 steps of
    // 0.05 make 3.05. The tolerance leaves room for one step more or less.
    EXPECT_NEAR(walked - startX, 0.05f * 61, 0.06f) << "0.05 a frame while held";
    game.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(customer.position().x, walked) << "letting go stops the walk";

    // Twelve seconds at 0.05 a frame would carry the shopper some 36 units, so landing exactly on
    // the aisle's end shows that the walk is stopped there. The camera has limits of its own.
    HoldArrowFor("RightArrow", 12);
    EXPECT_FLOAT_EQ(customer.position().x, shop_layout::kAisleRight);
    EXPECT_NEAR(CameraX(), shop_layout::kCameraXmax, 1e-4);
    HoldArrowFor("LeftArrow", 12);
    EXPECT_FLOAT_EQ(customer.position().x, shop_layout::kAisleLeft);
    EXPECT_NEAR(CameraX(), shop_layout::kCameraXmin, 1e-4);
}

// raised says whether opening the shop should add one to unlockLevel and save it.
struct UnlockCase {
    int level;
    int unlockLevel;
    bool raised;
};

void PrintTo(const UnlockCase& c, std::ostream* out) {
    *out << "level " << c.level << " with unlockLevel " << c.unlockLevel;
}

class LevelTenUnlockTest : public ShopTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelTenUnlockTest, OpeningTheShopOfLevelTenUnlocksTheNextCategoryOnce) {
    // No customer has been served, so the target window is still up when the checks run: the
    // unlock belongs to opening the shop, not to playing the level.
    ChooseLevel(GetParam().level, 2, 0);
    GameSaveData::Instance->unlockLevel = GetParam().unlockLevel;
    Open(51);
    const int expected = GetParam().unlockLevel + (GetParam().raised ? 1 : 0);
    EXPECT_EQ(GameSaveData::Instance->unlockLevel, expected);
    // Empty when the data folder holds no saved progress, which is how the test tells that nothing
    // was written.
    const std::optional<GameSaveData> saved = game.SavedProgress();
    EXPECT_EQ(saved.has_value(), GetParam().raised) << "saved only when it unlocks";
    if (saved) {
        EXPECT_EQ(saved->unlockLevel, expected);
    }
}

// Level 10 lifts 2 to 3; at 3 it is already unlocked and stays, so reopening the shop doesn't
// count twice; level 9 lifts nothing.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTenUnlockTest,
                         ::testing::Values(UnlockCase{10, 2, true}, UnlockCase{10, 3, false},
                                           UnlockCase{9, 2, false}));

TEST(ShoppingModeFlag, TheSelectionAndACashierLevelLeaveShoppingModeBehind) {
    GameDriver game;
    GameManager::Instance().GamebyCash = true;
    game.Load("SelectMenuType");
    EXPECT_FALSE(GameManager::Instance().GamebyCash);

    // Set again because the first load has just cleared it; otherwise the second check would pass
    // without the cashier level doing anything.
    GameManager::Instance().GamebyCash = true;
    SelectionScene::LevelNo = 1;
    game.Load("CashierCounter");
    EXPECT_FALSE(GameManager::Instance().GamebyCash);
    EXPECT_TRUE(game.IsShown("TargetWindowDialog")) << "a plain cashier level";
}

}  // namespace
