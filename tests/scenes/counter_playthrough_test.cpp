/*
 * Plays level 1 of two counter scenes through one game driver, from the buying dialog to the win
 * dialog and the saved progress. For each customer a Sale is filled in as the steps go by: the
 * goods keyed give the sum, the sum gives what must be paid, and the two give the change. Later
 * steps check the screen against those figures, so the helpers have to run in the order
 * ServeCustomer calls them. What to press next is read from the screen itself, such as the pulsing
 * key or a hint hand, while prices and goods come from the seeded random numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "support/game_driver.hpp"
#include "till/counter_places.hpp"

// A whole level of each counter scene, played only by presses, drags and releases at the places
// where things stand, on the fixed frame step; at every step the test looks at what a child
// sees: the pulsing key, the displays, the hint hands, the notes and their numbers, the dialogs.

namespace {

using platform::GameObject;

// Also the number of bags bought before play, since a bag goes with each customer; the count of
// bags must therefore end at 0.
constexpr int kCustomersInLevel = 2;
constexpr int kStartingCoins = 100;
constexpr int kBagPrice = 10;

// The scene name doubles as the test's name suffix, and the category is used as an index from 1 to
// 3 when the unlocked levels are checked.
struct CounterLevel {
    const char* scene;
    int category;
    // The game's random seed: for category 3, one whose level has a total above 50.
    std::uint64_t seed;
};

// One customer as the screen showed them.
struct Sale {
    // Goes up only once the goods are bagged and the bag has slid away, so it is still 0 while the
    // first goods are handled.
    int goods = 0;
    int sum = 0;
    int paid = 0;
    int noteValue = 0;  // the largest note paid with
    int notes = 0;
    int change = 0;
};

// How many notes of 50, 20 and 10 make the amount at the fewest.
int FewestNotes(int amount) {
    // Stays as the result when the amount is not a multiple of 10, because no combination then
    // passes the check below.
    int best = amount;  // more than any real answer
    // Tries every mix instead of taking the largest note first. For 60, three notes of 20 give 3,
    // but one of 50 and one of 10 give 2, so the answer is 2.
    for (int fifties = 0; fifties * 50 <= amount; ++fifties)
        for (int twenties = 0; fifties * 50 + twenties * 20 <= amount; ++twenties) {
            const int rest = amount - fifties * 50 - twenties * 20;
            if (rest % 10 == 0) best = std::min(best, fifties + twenties + rest / 10);
        }
    return best;
}

// An empty label gives -1, which matches no price or total. Text that does not start with a number
// makes std::stoi throw.
int Number(const std::string& text) {
    return text.empty() ? -1 : std::stoi(text);
}

// Depth is ignored, and the small tolerance allows for rounding in positions reached by moving
// step by step.
bool Near(platform::Vec3 p, platform::Vec2 q) {
    return std::abs(p.x - q.x) < 0.01f && std::abs(p.y - q.y) < 0.01f;
}

// A missing object, or one without a button, counts as not taking presses.
bool TakesPresses(const GameObject* key) {
    const auto* button = key ? key->Get<platform::SpriteButton>() : nullptr;
    return button && button->enabled();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CounterLevel.
void PrintTo(const CounterLevel& level, std::ostream* out) {
    *out << level.scene;
}

// GoogleTest builds a new fixture for each parameter, so the scenes do not share a driver. An
// ASSERT in a helper leaves just that helper, which is why callers ask HasFatalFailure before
// going on.
class CounterPlaythrough : public ::testing::TestWithParam<CounterLevel> {
protected:
    // Null means that no digit is offered, and ServeCustomer relies on that to end its loop over
    // the goods. Since it is also polled while waiting, the check for a single key runs at many
    // moments, not just once.
    GameObject* PulsingDigitKey() const {
        GameObject* found = nullptr;
        int pulsing = 0;
        for (int d = 0; d <= 9; ++d) {
            GameObject* key = game.FindShownObject("key" + std::to_string(d));
            if (!Pulses(key)) continue;
            ++pulsing;
            found = key;
        }
        EXPECT_LE(pulsing, 1) << "only one key is offered at a time";
        return found;
    }

    GameObject* GoodsOnCounter() const {
        const auto goods = game.TopLevelTagged("Goods");
        return goods.empty() ? nullptr : goods.back();
    }

    // The digit written on the price tag that rides with the goods.
    int PriceOnTag(const GameObject& goods) const {
        // The tag is recognised by its one-character tag string. The first text label below it is
        // taken as the price, so the digit has to come before any other label there.
        for (const auto& child : goods.children())
            if (child->tag.size() == 1)
                for (const auto& digit : child->children())
                    if (auto* label = digit->Get<platform::TextLabel>())
                        return Number(label->text());
        return -1;
    }

    // Looked up at each use, because the bag slides in and out and a stored point would go stale.
    platform::Vec2 BagPlace() const {
        return platform::TouchPointOf(game.ShownObject("ShoppingBag"));
    }
    platform::Vec2 PursePlace() const {
        return platform::TouchPointOf(game.ShownObject("PurseBoxOn"));
    }

    void BuyBagsInTargetWindow(int bags) {
        for (int i = 1; i <= bags; ++i) {
            ASSERT_TRUE(game.Buy("BagBtnTargetWindow"));
            EXPECT_EQ(Number(game.Label("TotalCashText")), kStartingCoins - i * kBagPrice)
                << "the coins go at once";
            // The coins are checked before this wait and the two bag counters after it, so only
            // the coins are held to change at once: 90 after the first bag, 80 after the second.
            game.RunSeconds(1.1);
            EXPECT_EQ(game.Label("BagsCounterTargetWindowText"), std::to_string(i));
            EXPECT_EQ(game.Label("BagsCountertxt"), std::to_string(i));
        }
    }

    // A dialog lies over the counter: a tap on the offered key below it does nothing, and once
    // the game goes on the key is still offered.
    void PauseWhileKeyIsOffered(GameObject& key) {
        ASSERT_TRUE(game.Tap("PauseButton"));
        ASSERT_TRUE(game.IsShown("PauseMenuDialog"));
        const std::string before = game.Label("CalculatorBillText");
        game.TapAt(platform::TouchPointOf(key));
        EXPECT_EQ(game.Label("CalculatorBillText"), before);
        ASSERT_TRUE(game.Tap("ResumeButton"));
        EXPECT_FALSE(game.IsShown("PauseMenuDialog"));
        // The key is checked one frame after the dialog closes, not in the same instant.
        game.RunFrames(1);
        EXPECT_TRUE(TakesPresses(&key)) << "resuming gives the key back";
    }

    // Call it while a digit key pulses and the goods lie still. It adds the price to the sum and
    // returns after the bag has left again.
    void KeyAndBagOneGoods(Sale& sale, bool pauseOnce) {
        GameObject* goods = GoodsOnCounter();
        ASSERT_NE(goods, nullptr);
        EXPECT_TRUE(Near(goods->position(), counter_places::kGoodsAtCounter))
            << "the goods stop at the belt's end";
        EXPECT_FALSE(game.ShownObject("ProductSlider").Get<platform::SpriteAnimator>()->playing());
        EXPECT_TRUE(game.IsShown("EnterAmountandPlus"));
        const int price = PriceOnTag(*goods);
        // A price has to be a single digit from 1 to 9, since one key press enters it.
        ASSERT_GE(price, 1);
        ASSERT_LE(price, 9);
        GameObject* key = PulsingDigitKey();
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->name, "key" + std::to_string(price)) << "the key of the tag's price pulses";
        if (pauseOnce) PauseWhileKeyIsOffered(*key);

        game.TapAt(platform::TouchPointOf(*key));
        // The display shows the price just keyed, and the running sum returns with plus. With 4
        // already summed and goods of 7, it reads 7 here and 11 after plus.
        EXPECT_EQ(game.Label("CalculatorBillText"), std::to_string(price));
        EXPECT_TRUE(Pulses(game.FindShownObject("keyplus")));
        ASSERT_TRUE(game.Tap("keyplus"));
        sale.sum += price;
        EXPECT_EQ(game.Label("CalculatorBillText"), std::to_string(sale.sum));
        EXPECT_EQ(game.Label("SmallMachinetxt"), std::to_string(sale.sum));
        EXPECT_FALSE(game.IsShown("EnterAmountandPlus"));

        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("HandProductToBagIndication"); }, 2));
        EXPECT_TRUE(Near(game.ShownObject("ShoppingBag").position(), counter_places::kBagAtCounter))
            << "the bag has slid in";
        // The goods pointer is not used after this drag, because the bag takes the goods out of
        // the scene.
        game.DragBetween(platform::TouchPointOf(*goods), BagPlace());
        EXPECT_FALSE(game.IsShown("HandProductToBagIndication"));
        game.RunSeconds(0.2);
        EXPECT_EQ(GoodsOnCounter(), nullptr) << "the bag took the goods";
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return Near(game.ShownObject("ShoppingBag").position(), {6, 1});
            },
            2))
            << "the bag slides out again";
        ++sale.goods;
    }

    void TapCustomerAndSeeNotes(Sale& sale) {
        const auto customers = game.TopLevelTagged("Customer");
        ASSERT_EQ(customers.size(), 1u);
        EXPECT_TRUE(Near(customers[0]->position(), counter_places::kCustomerAtCounter));
        game.TapAt(platform::TouchPointOf(*customers[0]));
        EXPECT_FALSE(game.IsShown("TapOnCustomer"));

        // Rounds up to the next ten: 47 gives 56 / 10 * 10 = 50, while 50 gives 59 / 10 * 10 = 50
        // and so leaves no change.
        sale.paid = (sale.sum + 9) / 10 * 10;
        EXPECT_EQ(game.Label("CustomerGave"), std::to_string(sale.paid));
        const auto notes = game.CustomerNotes();
        ASSERT_FALSE(notes.empty());
        sale.notes = static_cast<int>(notes.size());
        int laid = 0;
        for (GameObject* note : notes) {
            const int value = Number(note->Get<platform::TextLabel>()->text());
            sale.noteValue = std::max(sale.noteValue, value);
            laid += value;
        }
        EXPECT_EQ(laid, sale.paid) << "the notes add up to what the customer says";
        EXPECT_EQ(sale.notes, FewestNotes(sale.paid));
        // Side by side: no note lies over another, so each can be counted.
        for (std::size_t i = 0; i < notes.size(); ++i)
            for (std::size_t j = i + 1; j < notes.size(); ++j) {
                const platform::Vec3 a = notes[i]->position(), b = notes[j]->position();
                const platform::Vec2 size = notes[i]->Get<platform::Sprite>()->size;
                // Being a full note apart on one axis is enough, as two boxes overlap only when
                // they are too close on both. One note's size serves for the pair, which assumes
                // notes of equal size.
                EXPECT_TRUE(std::abs(a.x - b.x) >= size.x || std::abs(a.y - b.y) >= size.y)
                    << "notes " << i << " and " << j << " overlap";
            }
        EXPECT_TRUE(game.IsShown("HandTotal"));
        EXPECT_TRUE(Pulses(game.FindShownObject("keyTotal")));
    }

    void PressTotal(Sale& sale) {
        ASSERT_TRUE(game.Tap("keyTotal"));
        // Between 0 and 9, because the payment is the sum rounded up to a ten. A change of 0 must
        // still be shown as "0".
        sale.change = sale.paid - sale.sum;
        EXPECT_TRUE(game.IsShown("BalanceWord"));
        EXPECT_EQ(game.Label("CalculatorBalanceText"), std::to_string(sale.change));
        EXPECT_EQ(game.Label("CalculatorBillText"), std::to_string(sale.sum));
        EXPECT_FALSE(game.IsShown("HandTotal"));
        EXPECT_TRUE(game.IsShown("HandMoneyToBankIndication"));
        ASSERT_TRUE(game.IsShown("MoneyBox"));
        for (const char* note : {"NotesInBox_1", "NotesInBox_2", "NotesInBox_5"})
            EXPECT_TRUE(game.IsShown(note)) << note << " lies in the money box";
    }

    void DropNotesInMoneyBox(const Sale& sale) {
        const platform::Vec2 box = platform::TouchPointOf(game.ShownObject("MoneyBox"));
        for (int left = sale.notes; left > 0; --left) {
            // The list is fetched again on each pass because it shrinks with each drop; the count
            // check also ensures there is a last note to take.
            const auto notes = game.CustomerNotes();
            ASSERT_EQ(static_cast<int>(notes.size()), left);
            game.DragBetween(platform::TouchPointOf(*notes.back()), box);
            EXPECT_EQ(static_cast<int>(game.CustomerNotes().size()), left - 1)
                << "the money box took the note";
        }
        EXPECT_FALSE(game.IsShown("HandMoneyToBankIndication"));
    }

    void CarryChangeToPurse(const Sale& sale) {
        // With an exact payment, such as 40 for 40, no change is laid out and waiting for it would
        // time out.
        if (sale.change == 0) return;
        ASSERT_TRUE(game.RunUntil([&] { return !game.TopLevelTagged("Change").empty(); }, 3));
        EXPECT_TRUE(game.IsShown("HandReturnMoney"));
        for (const char* note :
             {"MoneyBox/NotesInBox_1", "MoneyBox/NotesInBox_2", "MoneyBox/NotesInBox_5"})
            EXPECT_FALSE(game.IsShown(note)) << "the box notes are put away";
        int laid = 0;
        for (GameObject* note : game.TopLevelTagged("Change"))
            laid += Number(note->Get<platform::TextLabel>()->text());
        EXPECT_EQ(laid, sale.change) << "the change notes add up to the change shown";
        // Ends because each pass must leave one note fewer; a note that is not taken fails the
        // ASSERT and leaves the loop.
        while (!game.TopLevelTagged("Change").empty()) {
            const int before = static_cast<int>(game.TopLevelTagged("Change").size());
            game.DragBetween(platform::TouchPointOf(*game.TopLevelTagged("Change").back()),
                             PursePlace());
            ASSERT_EQ(static_cast<int>(game.TopLevelTagged("Change").size()), before - 1)
                << "the purse took the change note";
        }
    }

    void CarryBillAndSeeCustomerLeave() {
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("HandBillToCustomer"); }, 3));
        EXPECT_FALSE(game.IsShown("MoneyBox")) << "the money box closes when the bill comes";
        const auto bills = game.TopLevelTagged("Bill");
        ASSERT_EQ(bills.size(), 1u);
        EXPECT_TRUE(Near(bills[0]->position(), counter_places::kBillPlace));
        game.DragBetween(platform::TouchPointOf(*bills[0]), PursePlace());
        EXPECT_TRUE(game.TopLevelTagged("Bill").empty());
        ASSERT_TRUE(game.RunUntil(
            [&] {
                const auto c = game.TopLevelTagged("Customer");
                // Either counts as gone: the customer object has been removed, or it has walked
                // past the right-hand limit.
                return c.empty() || c[0]->position().x > 12.5f;
            },
            3))
            << "the customer walks out";
        EXPECT_FALSE(game.IsShown("CustomerGivingCash"));
    }

    void ServeCustomer(Sale& sale, bool pauseOnce) {
        ASSERT_TRUE(game.RunUntil([&] { return PulsingDigitKey() != nullptr; }, 10))
            << "the customer's first goods come along the belt";
        EXPECT_TRUE(game.IsShown("TimmerMover"));
        // The number of goods is not known beforehand. After each one the wait below ends with
        // either another pulsing key or the hint to tap the customer, and the latter without a key
        // ends the loop.
        while (PulsingDigitKey()) {
            KeyAndBagOneGoods(sale, pauseOnce && sale.goods == 0);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(game.RunUntil(
                [&] { return PulsingDigitKey() != nullptr || game.IsShown("TapOnCustomer"); }, 8));
        }
        TapCustomerAndSeeNotes(sale);
        if (HasFatalFailure()) return;
        PressTotal(sale);
        if (HasFatalFailure()) return;
        DropNotesInMoneyBox(sale);
        if (HasFatalFailure()) return;
        CarryChangeToPurse(sale);
        if (HasFatalFailure()) return;
        CarryBillAndSeeCustomerLeave();
    }

    GameDriver game;
};

TEST_P(CounterPlaythrough, PlaysLevelOneFromPlayToTheWinDialog) {
    // Level and seed are set before the scene loads, so whatever it draws while starting is the
    // same on each run.
    ChooseLevel(GetParam().category, 1, kCustomersInLevel);
    game.engine().random().Seed(GetParam().seed);
    game.Load(GetParam().scene);

    ASSERT_TRUE(game.IsShown("TargetWindowDialog"));
    EXPECT_EQ(game.Label("LevelNoText"), "1");
    EXPECT_EQ(game.Label("CustomersTargetText"), std::to_string(kCustomersInLevel));
    EXPECT_EQ(Number(game.Label("TotalCashText")), kStartingCoins);
    // The counter's own shop button lies under the dialog and takes no tap.
    game.Buy("BagBtn");
    game.RunSeconds(1.1);
    EXPECT_EQ(Number(game.Label("TotalCashText")), kStartingCoins);
    BuyBagsInTargetWindow(kCustomersInLevel);
    ASSERT_FALSE(HasFatalFailure());
    // 100 - 2 * 10 = 80, the base to which the earned coins are added in the dialog and in the
    // saved progress.
    const int coinsBeforePlay = kStartingCoins - kCustomersInLevel * kBagPrice;

    ASSERT_TRUE(game.Tap("PlayBtn"));
    EXPECT_FALSE(game.IsShown("TargetWindowDialog"));
    EXPECT_TRUE(game.IsShown("PauseButton"));

    std::vector<Sale> sales(kCustomersInLevel);
    for (int c = 0; c < kCustomersInLevel; ++c) {
        SCOPED_TRACE("customer " + std::to_string(c + 1));
        ServeCustomer(sales[c], c == 0);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(game.Label("BagsCountertxt"), std::to_string(kCustomersInLevel - c - 1))
            << "every customer takes a bag";
        if (c + 1 < kCustomersInLevel) {
            EXPECT_TRUE(game.RunUntil(
                [&] {
                    // Both conditions matter: one customer in the scene, and the last sum gone
                    // from the display before the next sale is keyed.
                    return game.TopLevelTagged("Customer").size() == 1 &&
                           game.Label("CalculatorBillText").empty();
                },
                4))
                << "the next customer comes to a cleared till";
        }
    }

    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 5));
    const int earned = Number(game.Label("EarnedCoinsText"));
    EXPECT_GT(earned, 0) << "serving earns coins";
    EXPECT_EQ(Number(game.Label("TotalCoinsText")), coinsBeforePlay + earned);
    EXPECT_TRUE(game.IsShown("NextSceneButton"));

    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserBags, 0) << "both bags were used";
    EXPECT_EQ(saved->UserValue, coinsBeforePlay + earned);
    // The leading 0 is a filler, so that categories 1 to 3 can index the array directly.
    const int unlocked[] = {0, saved->unlockLevel1, saved->unlockLevel2, saved->unlockLevel3};
    EXPECT_EQ(unlocked[GetParam().category], 2) << "level 2 of the category is open";

    bool paidWithSeveralKinds = false;
    for (const Sale& s : sales) {
        EXPECT_GE(s.goods, GetParam().category == 1 ? 1 : 6);
        if (GetParam().category == 1) {
            EXPECT_LE(s.goods, 3);
        }
        // One such sale in the level is enough, for example 70 paid as 50 and 20. A payment of
        // exactly 50 does not count, as it needs one kind of note.
        paidWithSeveralKinds = paidWithSeveralKinds || (s.paid > 50 && s.noteValue == 50);
    }
    if (GetParam().category == 3) {
        EXPECT_TRUE(paidWithSeveralKinds) << "a total above 50 is paid with a note of 50 first";
    }
}

// Names made from the scene must be unique and hold only letters, digits and underscores, as
// GoogleTest requires. A new seed for category 3 must still give a sale paid with more than 50.
INSTANTIATE_TEST_SUITE_P(CounterScenes, CounterPlaythrough,
                         ::testing::Values(CounterLevel{"CashierCounter", 1, 1},
                                           CounterLevel{"Category3", 3, 5}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
