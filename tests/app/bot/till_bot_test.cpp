#include "app/bot/till_bot.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "support/game_driver.hpp"

// The bot plays a whole level of each counter scene on its own, in a bounded time of play.

namespace {

constexpr int kCustomersInLevel = 2;

struct BotLevel {
    const char* scene;
    int category;
    // Generous: a child-like pace of about eight seconds per good and twenty per payment.
    double maxSeconds;
};

void PrintTo(const BotLevel& level, std::ostream* out) {
    *out << level.scene;
}

class TillBotPlays : public ::testing::TestWithParam<BotLevel> {};

TEST_P(TillBotPlays, FinishesLevelOneWithinBoundedTime) {
    ChooseLevel(GetParam().category, 1, kCustomersInLevel);
    GameDriver game;
    game.Load(GetParam().scene);
    TillBot& bot = TillBot::Attach(game.engine());

    const bool won =
        game.RunUntil([&] { return game.IsShown("WinDialog"); }, GetParam().maxSeconds);
    ASSERT_TRUE(won) << "stuck after '" << bot.lastRule() << "' at " << game.seconds() << " s";
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    const int unlocked = GetParam().category == 1 ? saved->unlockLevel1 : saved->unlockLevel3;
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(saved->UserBags, 0) << "no bags were bought: paper bags, and the stock stays at none";
}

INSTANTIATE_TEST_SUITE_P(CounterScenes, TillBotPlays,
                         ::testing::Values(BotLevel{"CashierCounter", 1, 150},
                                           BotLevel{"Category3", 3, 320}),
                         [](const auto& info) { return std::string(info.param.scene); });

// A game paused in the middle of a customer is resumed by the bot, which then finishes.
TEST(TillBot, ResumesAPausedGameAndFinishes) {
    ChooseLevel(1, 1, kCustomersInLevel);
    GameDriver game;
    game.Load("CashierCounter");
    TillBot::Attach(game.engine());
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("EnterAmountandPlus"); }, 20));
    ASSERT_TRUE(game.Tap("PauseButton"));
    ASSERT_TRUE(game.IsShown("PauseMenuDialog"));
    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 150));
}

}  // namespace
