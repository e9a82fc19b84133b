#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// Wrong moves a child makes at the counter, played by pointer on the real scenes: none of them
// may leave the child stuck or change the money, and the level still ends in its win dialog.

namespace {

using platform::GameObject;
using platform::Vec2;

bool SamePlace(platform::Vec3 a, platform::Vec3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

class DeadEnds : public ::testing::Test {
protected:
    void SetUp() override {
        ChooseLevel(1, 1, 1);
        game.engine().random().Seed(5);
        game.Load("CashierCounter");
        ASSERT_TRUE(play.Until([&] { return IsKeying(); }, 20));
    }

    bool IsKeying() const {
        for (int d = 1; d <= 9; ++d)
            if (Pulses(game.FindShownObject("key" + std::to_string(d)))) return true;
        return false;
    }

    Vec2 PlaceOf(const char* name) const { return platform::TouchPointOf(game.ShownObject(name)); }

    // The rest of the level by the right moves: it must reach the win dialog.
    void FinishLevel() {
        ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 120))
            << "stuck after '" << play.bot().lastRule() << "'";
    }

    GameDriver game;
    BotPlay play{game};
};

struct Moment {
    const char* name;
    std::function<bool(GameDriver&)> reached;
};

class DotAndPlus : public DeadEnds, public ::testing::WithParamInterface<Moment> {};

// Dot then plus, at every moment of serving a customer, adds nothing, brings no bag and leaves
// every display as it was; the customer never asks for $0.
TEST_P(DotAndPlus, AddNothingAndTheLevelGoesOn) {
    ASSERT_TRUE(play.Until([&] { return GetParam().reached(game); }, 60));
    const std::string bill = game.Label("CalculatorBillText");
    const std::string change = game.Label("CalculatorBalanceText");
    const std::string small = game.Label("SmallMachinetxt");
    const platform::Vec3 bag = game.ShownObject("ShoppingBag").position();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.Tap("keydot"));
        ASSERT_TRUE(game.Tap("keyplus"));
    }
    ASSERT_TRUE(game.Tap("keyTotal"));
    game.RunSeconds(1.5);
    EXPECT_EQ(game.Label("CalculatorBillText"), bill);
    EXPECT_EQ(game.Label("CalculatorBalanceText"), change);
    EXPECT_EQ(game.Label("SmallMachinetxt"), small);
    EXPECT_TRUE(SamePlace(game.ShownObject("ShoppingBag").position(), bag)) << "the bag stays put";
    FinishLevel();
    EXPECT_NE(game.Label("CustomerGave"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DotAndPlus,
    ::testing::Values(Moment{"WhileAPriceIsKeyed",
                             [](GameDriver& g) {
                                 return Pulses(g.FindShownObject("key1")) ||
                                        g.IsShown("EnterAmountandPlus");
                             }},
                      Moment{"AfterTheLastGood",
                             [](GameDriver& g) { return g.IsShown("TapOnCustomer"); }},
                      Moment{"AfterTheTotalKey",
                             [](GameDriver& g) { return g.IsShown("HandMoneyToBankIndication"); }},
                      Moment{"WhileThePurseIsOpen",
                             [](GameDriver& g) {
                                 return g.IsShown("HandReturnMoney") ||
                                        g.IsShown("HandBillToCustomer");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// A wrong digit shakes its key and leaves the display as it was, so the child never reads a
// price that is not on the tag; the price key pulses again and the level goes on.
TEST_F(DeadEnds, AWrongDigitKeepsTheDisplayAndThePriceKeyPulsesAgain) {
    int price = 0;
    for (int d = 1; d <= 9; ++d)
        if (Pulses(game.FindShownObject("key" + std::to_string(d)))) price = d;
    const int wrong = price == 9 ? 8 : price + 1;
    const std::string before = game.Label("CalculatorBillText");
    ASSERT_TRUE(game.Tap("key" + std::to_string(wrong)));
    EXPECT_EQ(game.Label("CalculatorBillText"), before);
    EXPECT_TRUE(Pulses(game.FindShownObject("key" + std::to_string(price))));
    EXPECT_FALSE(Pulses(game.FindShownObject("keyplus")));
    ASSERT_TRUE(game.Tap("keyplus"));
    game.RunSeconds(1.5);
    EXPECT_EQ(game.Label("CalculatorBillText"), before);
    EXPECT_TRUE(game.IsShown("EnterAmountandPlus"));
    FinishLevel();
}

struct WrongDrop {
    const char* name;
    const char* thingTag;  // what the child carries
    const char* receiver;  // where it is dropped
    std::function<bool(GameDriver&)> reached;
};

class WrongReceiver : public DeadEnds, public ::testing::WithParamInterface<WrongDrop> {};

// A thing dropped on a receiver that is not its own is not taken: it goes back where it came
// from, nothing is counted, and the level goes on.
TEST_P(WrongReceiver, FliesBackAndNothingIsTaken) {
    const WrongDrop& c = GetParam();
    ASSERT_TRUE(play.Until([&] { return c.reached(game); }, 60));
    const std::vector<GameObject*> things = game.TopLevelTagged(c.thingTag);
    ASSERT_FALSE(things.empty());
    GameObject& thing = *things.back();
    const platform::Vec3 home = thing.position();
    game.DragBetween(platform::TouchPointOf(thing), PlaceOf(c.receiver));
    game.RunSeconds(0.5);
    ASSERT_EQ(game.TopLevelTagged(c.thingTag).size(), things.size()) << "nothing was destroyed";
    EXPECT_TRUE(SamePlace(thing.position(), home)) << "it went back";
    EXPECT_TRUE(game.IsShown("ShoppingBag"));
    FinishLevel();
}

INSTANTIATE_TEST_SUITE_P(
    Drops, WrongReceiver,
    ::testing::Values(WrongDrop{"CustomerNoteOnTheBag", "Cash", "ShoppingBag",
                                [](GameDriver& g) { return g.IsShown("HandTotal"); }},
                      WrongDrop{
                          "CustomerNoteOnThePurse", "Cash", "PurseBoxOn",
                          [](GameDriver& g) { return g.IsShown("HandMoneyToBankIndication"); }},
                      WrongDrop{"ChangeOnTheMoneyBox", "Change", "MoneyBox",
                                [](GameDriver& g) { return !g.TopLevelTagged("Change").empty(); }},
                      WrongDrop{"ChangeOnTheBag", "Change", "ShoppingBag",
                                [](GameDriver& g) { return !g.TopLevelTagged("Change").empty(); }},
                      WrongDrop{"BillOnTheBag", "Bill", "ShoppingBag",
                                [](GameDriver& g) { return g.IsShown("HandBillToCustomer"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole box the child sees takes the notes, its upper part too.
TEST_F(DeadEnds, TheUpperPartOfTheMoneyBoxTakesNotes) {
    ASSERT_TRUE(play.Until([&] { return game.IsShown("HandMoneyToBankIndication"); }, 60));
    GameObject& box = game.ShownObject("MoneyBox");
    const Vec2 size = box.Get<platform::Sprite>()->size;
    const Vec2 top{box.position().x + size.x * 0.3f, box.position().y + size.y * 0.4f};
    const std::size_t notes = game.CustomerNotes().size();
    ASSERT_GT(notes, 0u);
    game.DragBetween(platform::TouchPointOf(*game.CustomerNotes().back()), top);
    EXPECT_EQ(game.CustomerNotes().size(), notes - 1);
    FinishLevel();
}

// A bag bought as the last customer leaves, and "next" tapped as soon as the win dialog shows:
// the coins and the bag are both in the save file.
TEST_F(DeadEnds, ABagBoughtJustBeforeTheWinIsKeptWithItsCoins) {
    ASSERT_TRUE(play.Until([&] { return game.IsShown("HandBillToCustomer"); }, 60));
    ASSERT_TRUE(play.Until([&] { return !game.IsShown("CustomerGivingCash"); }, 10));
    const int coins = std::stoi(game.Label("TotalCashText"));
    ASSERT_TRUE(game.Buy("BagBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 5));
    const int earned = std::stoi(game.Label("EarnedCoinsText"));
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return TillBot::ButtonTakesPresses(game.FindShownObject("WinDialog/NextSceneButton"));
        },
        2));
    ASSERT_TRUE(game.Tap("WinDialog/NextSceneButton"));
    game.RunSeconds(0.1);
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserBags, 1);
    EXPECT_EQ(saved->UserValue, coins - 10 + earned);
}

struct PauseWayOut {
    const char* button;
    const char* scene;  // where the child lands
};

class ShopperPause : public ::testing::TestWithParam<PauseWayOut> {};

// The shopper's counter has the pause of every counter, with its ways home and to a new start.
TEST_P(ShopperPause, TheCategoryTwoCounterPausesAndLeads) {
    GameDriver game;
    ChooseLevel(2, 1, 2);
    game.Load("Category2");
    BotPlay play(game);
    ASSERT_TRUE(play.Until([&] { return game.IsShown("EnterAmountandPlus"); }, 120));
    ASSERT_TRUE(game.Tap("PauseButton"));
    ASSERT_TRUE(game.IsShown("PauseMenuDialog"));
    EXPECT_EQ(game.engine().timeScale(), 0);
    ASSERT_TRUE(game.Tap(GetParam().button));
    game.RunSeconds(0.1);
    EXPECT_EQ(game.engine().sceneName(), GetParam().scene);
    EXPECT_EQ(game.engine().timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ShopperPause,
                         ::testing::Values(PauseWayOut{"MenuButton", "SelectMenuType"},
                                           PauseWayOut{"ReplayButton", "Category2"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
