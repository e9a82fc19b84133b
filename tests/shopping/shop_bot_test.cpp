#include <gtest/gtest.h>

#include <string>

#include "app/bot/till_bot.hpp"
#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "support/game_driver.hpp"

// The bot plays a level of category 2 on its own: it starts shopping, walks to each good on the
// list and taps it, and the counter's rules sell the cart, customer after customer.

namespace {

TEST(ShopBot, PlaysALevelOfCategoryTwoToTheWinDialog) {
    GameDriver game;
    GameManager& gm = GameManager::Instance();
    gm.currentLevel = 2;
    gm.lev2 = true;
    gm.CustomerINLevel1 = 2;
    SelectionScene::LevelNo = 1;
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
    EXPECT_EQ(gm.CountCustomers, 2);
}

}  // namespace
