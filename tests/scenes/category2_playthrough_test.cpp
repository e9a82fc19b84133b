/*
 * Plays a full category 2 level through pointer input alone, then a category 1 level in the same
 * process to show that nothing carries over. For each customer, ShopForCustomer fills the cart and
 * returns the shopping list; ServeAtTill then works the counter and returns the goods it keyed,
 * and the two must match. The till has no script of steps: TillGesture looks at what the screen
 * offers and makes one fitting gesture at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/pointer_input.hpp"
#include "platform/services.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/touch_answer.hpp"
#include "scenes/counter_settings.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "support/game_driver.hpp"

// A whole level of category 2 played by presses, drags and releases only: each customer walks
// the aisle and fills the cart from the shopping list, the till sells exactly that list, the
// scene comes back for the next customer, and the win dialog ends the level. Then, in the same
// process, level 1 of category 1 plays as a plain counter level.

namespace {

using platform::GameObject;

// Two is the least that covers both ways into the shop: the first customer behind the target
// panel, and a later one with the list ready at once.
constexpr int kCustomersInLevel = 2;

// The object must carry a Sprite. The result refers to the sprite's own string, so copy it if it
// has to outlive the sprite.
const std::string& PictureOf(const GameObject& object) {
    return object.Get<platform::Sprite>()->picture;
}

// Accepts null, so a lookup that found nothing can be passed straight in and counts as not
// pressable.
bool TakesPresses(const GameObject* object) {
    const auto* button = object ? object->Get<platform::SpriteButton>() : nullptr;
    return button && button->enabled() && object->activeInHierarchy();
}

// Asks only whether the collider is enabled, not whether the object is active. Null counts as off.
bool BoxIsOn(const GameObject* object) {
    const auto* box = object ? object->Get<platform::BoxCollider2D>() : nullptr;
    return box && box->enabled();
}

class Category2Playthrough : public ::testing::Test {
protected:
    // Pictures to look at after a run, in the build's test output folder.
    void SaveScreenshot(const std::string& name) {
        std::filesystem::create_directories(TINYTILL_TEST_OUTPUT);
        game.Screenshot(std::string(TINYTILL_TEST_OUTPUT) + "/" + name);
    }

    platform::SilentAudio& Audio() {
        // An unchecked cast: it holds only while the driver's engine runs with SilentAudio.
        return static_cast<platform::SilentAudio&>(game.engine().services().audio());
    }
    CashPlayShopping& Shop() {
        return *game.ShownObject("CashPlayShopping").Get<CashPlayShopping>();
    }
    float ViewX() { return game.ShownObject("Main Camera").position().x; }
    // Compares x alone, with 7.5 units to each side of the camera: with the camera at 10, goods
    // between 2.5 and 17.5 count as on screen.
    bool OnScreen(const GameObject& o) { return std::abs(o.position().x - ViewX()) < 7.5f; }

    std::vector<std::string> ListPictures() {
        std::vector<std::string> pictures;
        // Keeps the order of CloneItemToBuy and leaves out no entry, so index i here also fits
        // CloneItemToBuy[i] and CartinThings[i] in ShopForCustomer.
        for (const auto& item : Shop().CloneItemToBuy) pictures.push_back(PictureOf(*item));
        return pictures;
    }

    // Passes over goods that are switched off, so one already put in the cart is not found again.
    GameObject* ShelfItemShowing(const std::string& picture) {
        for (const auto& item : game.ShownObject("ShelfGoods").children())
            if (item->activeSelf() && PictureOf(*item) == picture) return item.get();
        return nullptr;
    }

    // Looks only within the current view, so the wrong good can be tapped without walking first.
    // Returns null when each good in view is on the list.
    GameObject* UnlistedShelfItemOnScreen() {
        const std::vector<std::string> list = ListPictures();
        for (const auto& item : game.ShownObject("ShelfGoods").children())
            if (std::find(list.begin(), list.end(), PictureOf(*item)) == list.end() &&
                OnScreen(*item))
                return item.get();
        return nullptr;
    }

    // Press and hold an arrow until the good is well inside the view, then let go.
    void WalkUntilOnScreen(const GameObject& item) {
        if (OnScreen(item)) return;
        GameObject& customer = game.ShownObject("Customer");
        const char* arrow = item.position().x > ViewX() ? "RightArrow" : "LeftArrow";
        const platform::Vec2 at = platform::TouchPointOf(game.ShownObject(arrow));
        const float startX = customer.position().x;
        game.engine().pointer().Press(at);
        game.RunFrames(1);
        ASSERT_TRUE(game.RunUntil([&] { return OnScreen(item); }, 15));
        game.engine().pointer().Release(at);
        game.RunFrames(1);
        // Read one frame after the release, so the frame that handles the lift does not count as
        // drift in the check below.
        const float stoppedAt = customer.position().x;
        EXPECT_NE(stoppedAt, startX) << "holding the arrow walks the shopper";
        game.RunSeconds(0.3);
        EXPECT_FLOAT_EQ(customer.position().x, stoppedAt) << "letting go stops the walk";
    }

    // Shops for one customer and returns the shopping list, in list order.
    std::vector<std::string> ShopForCustomer(bool firstOfLevel) {
        // The target panel appears only before the level's first customer, and the list stays
        // empty until Play is tapped. For later customers the list must already be there.
        EXPECT_EQ(game.IsShown("TargetPannel"), firstOfLevel);
        if (firstOfLevel) {
            EXPECT_TRUE(Shop().CloneItemToBuy.empty());
            EXPECT_TRUE(game.Tap("PlayButton"));
        }
        const std::vector<std::string> list = ListPictures();
        EXPECT_FALSE(list.empty());
        // No picture may come twice, since the goods are looked up on the shelf by picture alone.
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());

        GameObject* unlisted = UnlistedShelfItemOnScreen();
        EXPECT_NE(unlisted, nullptr);
        if (unlisted) {
            // The sound counts run on through the whole test, so each check compares with the
            // count just before the tap.
            const int slipsBefore = Audio().playsOf("Sounds/slip");
            const int soundsBefore = Audio().playCount();
            game.TapAt(platform::TouchPointOf(*unlisted));
            EXPECT_TRUE(unlisted->activeSelf()) << "a good that is not on the list stays";
            EXPECT_EQ(CashPlayShopping::BuyCounter, 0);
            // ...and says so: it shakes, with the soft sound alone (no click, no pop).
            const auto* answer = unlisted->Get<platform::TouchAnswer>();
            EXPECT_TRUE(answer && answer->shaking());
            EXPECT_EQ(Audio().playsOf("Sounds/slip"), slipsBefore + 1);
            EXPECT_EQ(Audio().playCount(), soundsBefore + 1) << "only the soft sound";
        }

        for (std::size_t i = 0; i < list.size(); ++i) {
            GameObject* wanted = ShelfItemShowing(list[i]);
            EXPECT_NE(wanted, nullptr) << list[i];
            // Leaves the loop because the lines below dereference the pointer; the failed
            // expectation above has already recorded the missing good.
            if (!wanted) break;
            WalkUntilOnScreen(*wanted);
            const int popsBefore = Audio().playsOf("Sounds/pop");
            const int soundsBefore = Audio().playCount();
            game.TapAt(platform::TouchPointOf(*wanted));
            EXPECT_FALSE(wanted->activeSelf());
            EXPECT_EQ(Audio().playsOf("Sounds/pop"), popsBefore + 1) << "a right good pops";
            EXPECT_EQ(Audio().playCount(), soundsBefore + 1) << "with no click before the pop";
            EXPECT_FALSE(wanted->Get<platform::TouchAnswer>()) << "and never shakes";
            EXPECT_FALSE(Shop().CloneItemToBuy[i]->activeSelf()) << "gone from the list";
            EXPECT_TRUE(Shop().CartinThings[i]->activeSelf()) << "into the cart";
            if (firstOfLevel && i == 0) {
                game.RunSeconds(1);
                SaveScreenshot("category2_shop.png");
            }
        }
        EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("ShopOn"); }, 2.5))
            << "the counter takes over once the cart is full";
        EXPECT_FALSE(game.IsShown("CashierSceneOff"));
        EXPECT_FALSE(game.IsShown("TargetWindowDialog")) << "the shopper comes to the till at once";
        if (firstOfLevel) {
            game.RunSeconds(4);
            SaveScreenshot("category2_counter.png");
        }
        return list;
    }

    // Returns the lowest digit key that both pulses and takes presses. Key 0 is not looked at.
    GameObject* PulsingDigitKey() {
        for (int d = 1; d <= 9; ++d) {
            GameObject* key = game.FindShownObject("key" + std::to_string(d));
            if (Pulses(key) && TakesPresses(key)) return key;
        }
        return nullptr;
    }

    // Several objects may carry the tag at once, so the one whose button can act right now is
    // picked.
    GameObject* TappableCustomer() {
        for (GameObject* c : game.TopLevelTagged("Customer"))
            if (TakesPresses(c)) return c;
        return nullptr;
    }

    void DragOnto(GameObject& thing, const char* target) {
        game.DragBetween(platform::TouchPointOf(thing),
                         platform::TouchPointOf(game.ShownObject(target)));
    }

    // One gesture at the till, answering what the screen shows; false when nothing is to do.
    bool TillGesture(std::vector<std::string>& sold) {
        // The checks run in a fixed order and the first that fits makes the gesture. Money lying
        // about is put away before any key is pressed, and the digit keys come last.
        GameObject* purse = game.FindShownObject("PurseBoxOn");
        const auto bills = game.TopLevelTagged("Bill");
        if (game.IsShown("HandBillToCustomer") && BoxIsOn(purse) && !bills.empty()) {
            DragOnto(*bills.back(), "PurseBoxOn");
            return true;
        }
        const auto change = game.TopLevelTagged("Change");
        // The purse takes both bills and change. Bills also need the hand indication to be up; for
        // change an enabled purse box is enough.
        if (BoxIsOn(purse) && !change.empty()) {
            DragOnto(*change.back(), "PurseBoxOn");
            return true;
        }
        const auto notes = game.CustomerNotes();
        if (BoxIsOn(game.FindShownObject("MoneyBox")) && !notes.empty()) {
            DragOnto(*notes.back(), "MoneyBox");
            return true;
        }
        // Passes on the result of the tap: if it is false, ServeAtTill runs one frame and looks at
        // the screen again.
        if (TakesPresses(game.FindShownObject("keyTotal"))) return game.Tap("keyTotal");
        if (GameObject* customer = TappableCustomer()) {
            game.TapAt(platform::TouchPointOf(*customer));
            return true;
        }
        const auto goods = game.TopLevelTagged("Goods");
        // The box of the good must be on as well, so a good that cannot be grabbed yet is left
        // alone until a later round.
        if (game.IsShown("HandProductToBagIndication") && !goods.empty() && BoxIsOn(goods.back())) {
            DragOnto(*goods.back(), "ShoppingBag");
            return true;
        }
        if (Pulses(game.FindShownObject("keyplus")) &&
            TakesPresses(game.FindShownObject("keyplus")))
            return game.Tap("keyplus");
        if (GameObject* key = PulsingDigitKey()) {
            // A sale is noted for each digit pressed, so the result equals the shopping list only
            // if each good is keyed with exactly one digit. With no good on the counter the key is
            // still pressed, but nothing is noted.
            if (!goods.empty()) sold.push_back(PictureOf(*goods.back()));
            game.TapAt(platform::TouchPointOf(*key));
            return true;
        }
        return false;
    }

    // Works the till until done() holds; returns the goods keyed, in the order they came.
    std::vector<std::string> ServeAtTill(const std::function<bool()>& done, double maxSeconds,
                                         const std::string& scene) {
        std::vector<std::string> sold;
        const double end = game.seconds() + maxSeconds;
        // done() is asked before each gesture, so nothing more is touched once the goal is
        // reached.
        while (!done() && game.seconds() < end) {
            EXPECT_EQ(game.engine().sceneName(), scene);
            if (TillGesture(sold))
                game.RunSeconds(0.1);
            else
                game.RunFrames(1);
        }
        // Asks once more, since the loop also ends on time. done() must therefore be free of side
        // effects.
        EXPECT_TRUE(done()) << "the till did not finish in time";
        return sold;
    }

    GameDriver game;
};

TEST_F(Category2Playthrough, ALevelOfShoppingThenAPlainCounterLevel) {
    ChooseLevel(2, 1, kCustomersInLevel);
    // Seeded before the scene loads, so random choices made during loading repeat from run to run
    // as well.
    game.engine().random().Seed(5);
    game.Load("Category2");
    ASSERT_TRUE(GameManager::Instance().GamebyCash);

    for (int customer = 1; customer <= kCustomersInLevel; ++customer) {
        SCOPED_TRACE("customer " + std::to_string(customer));
        const bool last = customer == kCustomersInLevel;
        const std::vector<std::string> list = ShopForCustomer(customer == 1);
        // ShopForCustomer has just waited for ShopOn to appear, so its absence can only mean that
        // the counter has closed again. The last customer has no return to the shop and ends with
        // the win dialog.
        const std::vector<std::string> sold =
            ServeAtTill([&] { return last ? game.IsShown("WinDialog") : !game.IsShown("ShopOn"); },
                        120, "Category2");
        EXPECT_EQ(sold, list) << "the till sells the shopping list, in list order";
        EXPECT_EQ(GameManager::Instance().CountCustomers, customer);
        // Gives the returning shop one frame before ShopForCustomer reads the next list.
        if (!last) game.RunFrames(1);
    }
    ASSERT_TRUE(game.IsShown("WinDialog"));
    const std::optional<GameSaveData> saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->unlockLevel2, 2) << "finishing level 1 opens level 2";

    ASSERT_TRUE(game.Tap("WinBackButton"));  // it acts as the finger lifts
    ASSERT_EQ(game.engine().sceneName(), "SelectMenuType");
    game.RunFrames(1);  // the selection starts
    // The flag lives on the shared GameManager, so it would outlast the scene and reach the
    // category 1 level unless it is cleared.
    EXPECT_FALSE(GameManager::Instance().GamebyCash);

    // Category 1, level 1, in the same process: the target window, random goods from the
    // till's own shelf, and each next customer called at the same counter.
    ChooseLevel(1, 1, kCustomersInLevel);
    game.Load("CashierCounter");
    ASSERT_TRUE(game.IsShown("TargetWindowDialog"));
    ASSERT_TRUE(game.Tap("PlayBtn"));
    // One call serves both customers here, with no return to a shop between them, hence twice the
    // time allowed per customer above.
    const std::vector<std::string> sold =
        ServeAtTill([&] { return game.IsShown("WinDialog"); }, 240, "CashierCounter");
    std::set<std::string> tillGoods;
    // The settings hold bare names while the sprites use the goods/ prefix, so the prefix is added
    // before comparing.
    for (const std::string& g : CashierCounterSettings().goods) tillGoods.insert("goods/" + g);
    // Without this, an empty list would pass the loop below without checking anything.
    ASSERT_FALSE(sold.empty());
    for (const std::string& picture : sold) EXPECT_TRUE(tillGoods.count(picture)) << picture;
    EXPECT_FALSE(GameManager::Instance().GamebyCash);
    EXPECT_EQ(game.engine().sceneName(), "CashierCounter");
}

}  // namespace
