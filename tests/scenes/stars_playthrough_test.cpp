#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "platform/pointer_input.hpp"
#include "platform/touch_answer.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// The stars are the child's own: played through the real scenes by pointer, slips cost stars,
// a later level starts afresh, a replay never takes stars away, and the selection shows them.

namespace {

bool Keying(const GameDriver& game) {
    return game.IsShown("EnterAmountandPlus") && game.IsShown("CashierCounter");
}

int StarsShown(const GameDriver& game) {
    int stars = 0;
    for (const char* star : {"Star1", "Star2", "Star3"}) stars += game.IsShown(star) ? 1 : 0;
    return stars;
}

// Plays the level on the screen to its win dialog; when the moment first comes the child
// touches the key that many times, and each touch shakes it.
void PlayLevel(GameDriver& game, BotPlay& play, int taps, const char* key = "keydot",
               const std::function<bool()>& moment = {}) {
    ASSERT_TRUE(play.Until(
        moment ? moment : [&] { return Keying(game); }, 120));
    for (int i = 0; i < taps; ++i) {
        const auto* answer = game.ShownObject(key).Get<platform::TouchAnswer>();
        const int shakesBefore = answer ? answer->shakes() : 0;
        ASSERT_TRUE(game.Tap(key));
        answer = game.ShownObject(key).Get<platform::TouchAnswer>();
        EXPECT_EQ(answer ? answer->shakes() : 0, shakesBefore + 1) << key << " shakes";
    }
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 300))
        << "stuck after '" << play.bot().lastRule() << "'";
}

void LeaveBy(GameDriver& game, const char* button) {
    ASSERT_TRUE(game.RunUntil(
        [&] { return TillBot::ButtonTakesPresses(game.FindShownObject(button)); }, 3));
    ASSERT_TRUE(game.Tap(button));
    game.RunSeconds(0.1);
}

void TapLevel(GameDriver& game, int level) {
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().sceneName() == "SelectMenuType"; }, 2));
    game.RunFrames(1);
    ASSERT_TRUE(game.Tap("levelButtons" + std::to_string(level)));
}

// In the shopping levels, a level played with many slips earns one star, and the next level,
// played without a slip, earns three: its count starts afresh.
TEST(StarsPlaythrough, AShoppingLevelStartsItsStarsAfresh) {
    GameDriver game;
    GameSaveData::Instance->LockMainButtons = 2;  // the shopping levels are open
    GameDataHelper::SaveProgess();
    ChooseLevel(2, 1, 1);
    game.engine().random().Seed(4);
    game.Load("Category2");
    BotPlay play(game);
    PlayLevel(game, play, 5);
    EXPECT_EQ(StarsShown(game), 1) << "five slips for one customer";

    LeaveBy(game, "NextSceneButton");
    TapLevel(game, 2);
    PlayLevel(game, play, 0);
    EXPECT_EQ(StarsShown(game), 3);
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveStarsValue2[0], 1);
    EXPECT_EQ(saved->saveStarsValue2[1], 3);
}

// A replay with slips keeps the better result, and the level's badge shows it.
TEST(StarsPlaythrough, AReplayNeverTakesStarsAway) {
    GameDriver game;
    ChooseLevel(1, 1, 1);
    game.engine().random().Seed(6);
    game.Load("CashierCounter");
    BotPlay play(game);
    PlayLevel(game, play, 0);
    EXPECT_EQ(StarsShown(game), 3);

    LeaveBy(game, "WinReplayButton");
    PlayLevel(game, play, 4);
    EXPECT_EQ(StarsShown(game), 1) << "the replay itself earned one star";
    ASSERT_TRUE(game.SavedProgress().has_value());
    EXPECT_EQ(game.SavedProgress()->saveStarsValue1[0], 3);

    LeaveBy(game, "WinBackButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().sceneName() == "SelectMenuType"; }, 2));
    game.RunFrames(1);
    EXPECT_TRUE(game.IsShown("FreamAll/LevelSelectionScene1/levelButtons1/threestarlev1"));
}

// Plus touched out of its turn is a slip as the dot is: before the price is keyed, and while
// the keyed goods wait to be bagged (when no price is due at all), each touch costs the same.
struct OutOfTurnTouch {
    const char* key;
    const char* moment;
    int taps;
    int stars;  // of a level of one customer
    friend std::ostream& operator<<(std::ostream& out, const OutOfTurnTouch& t) {
        return out << t.taps << " x " << t.key << " " << t.moment;
    }
};

class OutOfTurnKeys : public ::testing::TestWithParam<OutOfTurnTouch> {};

TEST_P(OutOfTurnKeys, CostTheSameStarsAsTheDot) {
    const OutOfTurnTouch& c = GetParam();
    GameDriver game;
    ChooseLevel(1, 1, 1);
    game.engine().random().Seed(6);
    game.Load("CashierCounter");
    BotPlay play(game);
    const std::function<bool()> keying = [&] {
        return Keying(game) && !TillBot::ButtonTakesPresses(game.FindShownObject("keyplus"));
    };
    const std::function<bool()> bagging = [&] {
        return game.IsShown("HandProductToBagIndication");
    };
    PlayLevel(game, play, c.taps, c.key, std::string(c.moment) == "keying" ? keying : bagging);
    EXPECT_EQ(StarsShown(game), c.stars);
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->saveStarsValue1[0], c.stars);
}

INSTANTIATE_TEST_SUITE_P(Touches, OutOfTurnKeys,
                         ::testing::Values(OutOfTurnTouch{"keydot", "keying", 1, 2},
                                           OutOfTurnTouch{"keyplus", "keying", 1, 2},
                                           OutOfTurnTouch{"keydot", "bagging", 3, 1},
                                           OutOfTurnTouch{"keyplus", "bagging", 3, 1},
                                           OutOfTurnTouch{"keyplus", "keying", 0, 3}));

}  // namespace
