/*
 * Plays a two-customer counter level with the bot from a given saved bag count and follows the
 * count on screen. The count is written to the save before the scene loads, then read from the
 * label before and after each customer, so each step is checked against the one before it. At the
 * end the saved count is checked too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "platform/sprite.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// The bag stock as a child sees it: never below none. With none left the customer still gets
// the goods, in a plain paper bag, and the stock stays at none.

namespace {

bool BagSlidIn(const GameDriver& game) {
    return game.IsShown("HandProductToBagIndication");
}

// Two things must hold together: the paper bag is shown, and the shopping bag's own picture is
// hidden. The ShoppingBag object itself stays shown, so it can still be looked up.
bool PaperBagShown(const GameDriver& game) {
    const auto* own = game.ShownObject("ShoppingBag").Get<platform::Sprite>();
    return game.IsShown("PaperBag") && own && !own->visible;
}

struct Stock {
    const char* name;
    int saved;  // the bags in the save file
    // Differs from the saved value only below zero: -71 in the file shows as 0.
    int shownAtStart;
};

class BagStock : public ::testing::TestWithParam<Stock> {};

TEST_P(BagStock, NeverShowsBelowNoneAndThePaperBagServesWhenNoneIsLeft) {
    GameDriver game;
    GameSaveData::Instance->UserBags = GetParam().saved;
    GameDataHelper::SaveProgess();
    ChooseLevel(1, 1, 2);
    game.Load("CashierCounter");
    EXPECT_EQ(game.Label("BagsCountertxt"), std::to_string(GetParam().shownAtStart));
    EXPECT_EQ(game.Label("BagsCounterTargetWindowText"), std::to_string(GetParam().shownAtStart));

    BotPlay play(game);
    for (int customer = 1; customer <= 2; ++customer) {
        SCOPED_TRACE("customer " + std::to_string(customer));
        const int stock = std::stoi(game.Label("BagsCountertxt"));
        ASSERT_TRUE(play.Until([&] { return BagSlidIn(game); }, 60));
        EXPECT_EQ(PaperBagShown(game), stock == 0);
        ASSERT_TRUE(play.Until(
            [&] {
                // Customer 1 is done when the till is ready for the next sale: amount panel up, no
                // cash held out, bag gone and bill text empty. For customer 2 only the win dialog
                // counts.
                return game.IsShown("WinDialog") ||
                       (customer == 1 && game.IsShown("EnterAmountandPlus") &&
                        !game.IsShown("CustomerGivingCash") && !BagSlidIn(game) &&
                        game.Label("CalculatorBillText").empty());
            },
            90));
        // With one bag saved, customer 1 takes the label from 1 to 0, and customer 2 gets the
        // paper bag and leaves it at 0.
        EXPECT_EQ(game.Label("BagsCountertxt"), std::to_string(stock > 0 ? stock - 1 : 0));
    }
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 90));
    ASSERT_TRUE(game.SavedProgress().has_value());
    EXPECT_GE(game.SavedProgress()->UserBags, 0);
}

INSTANTIATE_TEST_SUITE_P(Saved, BagStock,
                         ::testing::Values(Stock{"OneBag", 1, 1}, Stock{"NoBag", 0, 0},
                                           Stock{"BelowNoneInTheFile", -71, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
