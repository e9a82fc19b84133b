#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/till_bot.hpp"
#include "menus/selection_scene.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/game_reset.hpp"
#include "support/game_driver.hpp"

// The whole game as a child meets it: from the main menu through the selection into a level,
// back to the selection after the win, and the new level still open after the game restarts.

namespace {

constexpr const char* kLevelList1 = "FreamAll/LevelSelectionScene1";
constexpr const char* kLevelList2 = "FreamAll/LevelSelectionScene2";

std::string LevelButton(int level) {
    return std::string(kLevelList1) + "/levelButtons" + std::to_string(level);
}

bool LevelIsOpen(GameDriver& game, int level) {
    platform::GameObject* button = game.FindShownObject(LevelButton(level));
    if (!button) return false;
    const auto* press = button->Get<platform::SpriteButton>();
    const bool lockShown =
        game.IsShown(LevelButton(level) + "/lockSprites" + std::to_string(level));
    return press && press->enabled() && !lockShown;
}

bool OnScene(GameDriver& game, const char* name) {
    return game.engine().sceneName() == name;
}

// The selection opens on the list of the category played last, at the first start category
// 1's: the only one open, so category 2's list, behind its locked card, never shows.
void OpenCategoryOne(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown(kLevelList1); }, 2));
    EXPECT_FALSE(game.IsShown(kLevelList2));
}

void GoToSelection(GameDriver& game) {
    game.Load("Menu");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    ASSERT_TRUE(game.RunUntil([&] { return OnScene(game, "SelectMenuType"); }, 1));
    OpenCategoryOne(game);
}

class GameFlow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tinytill-flow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string folder() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

TEST_F(GameFlow, WonLevelOpensTheNextOneAlsoAfterARestart) {
    std::optional<GameDriver> game;
    game.emplace(folder());
    GoToSelection(*game);
    ASSERT_TRUE(LevelIsOpen(*game, 1));
    ASSERT_FALSE(LevelIsOpen(*game, 2)) << "a fresh game has only level 1 open";

    EXPECT_TRUE(Pulses(game->FindShownObject(LevelButton(1)))) << "the level to play is marked";
    ASSERT_TRUE(game->Tap(LevelButton(1)));
    const double tapped = game->seconds();
    ASSERT_TRUE(game->RunUntil([&] { return game->IsShown("LoadingCanvus"); }, 3));
    ASSERT_TRUE(game->RunUntil([&] { return OnScene(*game, "CashierCounter"); }, 5));
    EXPECT_LT(game->seconds() - tapped, 2.0) << "a tap on a level plays within two seconds";
    EXPECT_EQ(SelectionScene::LevelNo, 1);

    TillBot& bot = TillBot::Attach(game->engine());
    ASSERT_TRUE(game->RunUntil([&] { return game->IsShown("WinDialog"); }, 150))
        << "stuck after '" << bot.lastRule() << "'";
    bot.SetEnabled(false);
    EXPECT_TRUE(game->IsShown("WinDialog/Star3")) << "the bot plays without a slip";
    ASSERT_TRUE(game->RunUntil(
        [&] {
            return TillBot::ButtonTakesPresses(game->FindShownObject("WinDialog/NextSceneButton"));
        },
        5));
    ASSERT_TRUE(game->Tap("WinDialog/NextSceneButton"));
    ASSERT_TRUE(game->RunUntil([&] { return OnScene(*game, "SelectMenuType"); }, 1));
    OpenCategoryOne(*game);
    EXPECT_TRUE(LevelIsOpen(*game, 2));
    EXPECT_FALSE(LevelIsOpen(*game, 3));
    EXPECT_TRUE(Pulses(game->FindShownObject(LevelButton(2))))
        << "next leads on to the following level";
    EXPECT_FALSE(Pulses(game->FindShownObject(LevelButton(1))));
    EXPECT_TRUE(game->IsShown(LevelButton(1) + "/threestarlev1")) << "the won level's stars";
    EXPECT_TRUE(game->IsShown(LevelButton(2) + "/nostars2"));
    const auto saved = game->SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->unlockLevel1, 2);

    game.reset();
    ResetGameState();  // as a new process of the game starts
    game.emplace(folder());
    GoToSelection(*game);
    EXPECT_TRUE(LevelIsOpen(*game, 2)) << "the save file keeps level 2 open";
    EXPECT_FALSE(LevelIsOpen(*game, 3));
    EXPECT_TRUE(game->IsShown(LevelButton(1) + "/threestarlev1")) << "and the stars, too";
    EXPECT_TRUE(Pulses(game->FindShownObject(LevelButton(2))));
}

// Two games, one after the other in one process, each on its own data folder: each buys a
// bag on its own coins and keeps its save file in its own folder.
TEST_F(GameFlow, TwoGamesOneAfterTheOtherSaveIntoTheirOwnFolders) {
    const std::string folders[] = {folder() + "/first", folder() + "/second"};
    const int bagsBought[] = {1, 2};
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(folders[g]);
        ResetGameState();
        GameDriver game(folders[g]);
        ChooseLevel(1, 1, 2);
        game.Load("CashierCounter");
        for (int b = 0; b < bagsBought[g]; ++b) {
            ASSERT_TRUE(game.Buy("BagBtnTargetWindow"));
            game.RunSeconds(1.1);
        }
    }
    for (int g = 0; g < 2; ++g) {
        GameDriver look(folders[g]);
        const auto saved = look.SavedProgress();
        ASSERT_TRUE(saved.has_value()) << "no save file in " << folders[g];
        EXPECT_EQ(saved->UserBags, bagsBought[g]) << folders[g];
        EXPECT_EQ(saved->UserValue, 100 - 10 * bagsBought[g]) << folders[g];
    }
}

// Left alone on the main menu, the bot finds its way into the levels and plays on after a win.
TEST(GameFlowBot, StartedOnTheMenuWinsTwoLevelsInARow) {
    GameDriver game;
    game.Load("Menu");
    TillBot& bot = TillBot::Attach(game.engine());

    const auto twoWon = [&] {
        const auto saved = game.SavedProgress();
        return saved && saved->unlockLevel1 >= 3;
    };
    ASSERT_TRUE(game.RunUntil(twoWon, 400))
        << "stuck on " << game.engine().sceneName() << " after '" << bot.lastRule() << "'";
    EXPECT_EQ(game.SavedProgress()->LockMainButtons, 1);
}

}  // namespace
