#include <gtest/gtest.h>

#include <string>

#include "app/bot/till_bot.hpp"
#include "core/game_manager.hpp"
#include "support/game_driver.hpp"

// The bot plays a level of category 2 on its own: it starts shopping, walks to each good on the
// list and taps it, and the counter's rules sell the cart, customer after customer.

namespace {

TEST(ShopBot, PlaysALevelOfCategoryTwoToTheWinDialog) {
    GameDriver game;
    ChooseLevel(2, 1, 2);
    game.engine().random().Seed(9);
    game.Load("Category2");
    TillBot& bot = TillBot::Attach(game.engine());

    bool walked = false, tappedGood = false;
    const auto won = [&] {
        walked = walked || bot.lastRule() == "walk towards a wanted good";
        tappedGood = tappedGood || bot.lastRule() == "tap a wanted good";
        return game.IsShown("WinDialog");
    };
    ASSERT_TRUE(game.RunUntil(won, 400)) << "last rule: " << bot.lastRule();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(tappedGood);
    EXPECT_EQ(GameManager::Instance().CountCustomers, 2);
}

}  // namespace
