/*
 * Lets the bot play a two-customer level in each listed counter scene and reads the top bar's dots
 * by their sprite pictures, first when both customers wait and again once the first is served.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/till_bot.hpp"
#include "platform/sprite.hpp"
#include "support/game_driver.hpp"

// The panel in the counter's top bar shows no clock (nothing is timed): it shows one dot for
// each customer of the level, ticked as each one leaves served.

namespace {

// Dots that are not shown are skipped, so the list's size is the number on show, in number order:
// with only ServedDot1 and ServedDot2 shown it holds two pictures.
std::vector<std::string> Dots(GameDriver& game) {
    std::vector<std::string> shown;
    for (int i = 1; i <= 10; ++i)
        if (platform::GameObject* dot = game.FindShownObject("ServedDot" + std::to_string(i)))
            shown.push_back(dot->Get<platform::Sprite>()->picture);
    return shown;
}

struct Level {
    const char* scene;
    int category;
};

class ServedPanel : public ::testing::TestWithParam<Level> {};

TEST_P(ServedPanel, ShowsTheLevelsCustomersAndTicksEachOneServed) {
    ChooseLevel(GetParam().category, 1, 2);
    GameDriver game;
    game.Load(GetParam().scene);
    TillBot& bot = TillBot::Attach(game.engine());
    // The 2 matches the customer count given to ChooseLevel; waiting for it also means the list
    // has a front to read below.
    ASSERT_TRUE(game.RunUntil([&] { return Dots(game).size() == 2; }, 30))
        << "after '" << bot.lastRule() << "'";
    EXPECT_EQ(game.ShownObject("TimmerMover").Get<platform::Sprite>()->picture,
              "counter/customers_panel");
    EXPECT_EQ(Dots(game), (std::vector<std::string>{"counter/dot_waiting", "counter/dot_waiting"}));
    ASSERT_TRUE(game.RunUntil([&] { return Dots(game).front() == "counter/dot_served"; }, 150));
    // The second dot must still wait, so one customer served ticks one dot, from the left of the
    // list.
    EXPECT_EQ(Dots(game), (std::vector<std::string>{"counter/dot_served", "counter/dot_waiting"}));
}

// The scene name becomes the test's name, so each scene can be listed only once and must be a
// valid identifier part.
INSTANTIATE_TEST_SUITE_P(Counters, ServedPanel,
                         ::testing::Values(Level{"CashierCounter", 1}, Level{"Category2", 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
