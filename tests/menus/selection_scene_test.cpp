#include "menus/selection_scene.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_manager.hpp"
#include "core/settings.hpp"
#include "parents/game_settings.hpp"
#include "parents/profiles.hpp"
#include "platform/animation_player.hpp"
#include "platform/canvas_slider.hpp"
#include "support/menu_scenes.hpp"

namespace {

class SelectionTest : public menus_test::MenuScenes {
protected:
    SelectionScene& Selection() { return *ShownObject("SelectionScene").Get<SelectionScene>(); }
    GameManager& game = GameManager::Instance();
};

struct OpeningCase {
    const char* name;
    int stored;          // the child's last played category in the settings file; 0: none
    int lastPlayed;      // the game state's open category from earlier in the run; 0: none
    int openCategories;  // LockMainButtons
    int opens;
};

class SelectionOpeningTest : public SelectionTest,
                             public ::testing::WithParamInterface<OpeningCase> {};

// The selection opens on the list of the category played last, never on a locked one, with
// the next level to play marked: the highest one open, pulsing, the helicopter over it.
TEST_P(SelectionOpeningTest, OpensOnTheListOfTheCategoryPlayedLast) {
    const OpeningCase c = GetParam();
    SelectionScene::LevelNo = 7;  // left over from the previous level
    SelectionScene::IsLoading = true;
    game.currentLevel = c.lastPlayed;
    parents::CurrentSettings().profiles[0].lastCategory = c.stored;
    GameSaveData progress;
    progress.LockMainButtons = c.openCategories;
    progress.unlockLevel1 = progress.unlockLevel2 = progress.unlockLevel3 = 4;
    OpenSelection(progress);

    EXPECT_EQ(game.currentLevel, c.opens);
    EXPECT_EQ(game.lev1, c.opens == 1);
    EXPECT_EQ(game.lev2, c.opens == 2);
    EXPECT_EQ(game.lev3, c.opens == 3);
    EXPECT_EQ(SelectionScene::LevelNo, 0);
    EXPECT_FALSE(SelectionScene::IsLoading);
    for (int list = 1; list <= 3; ++list)
        EXPECT_EQ(IsSwitchedOn("LevelSelectionScene" + std::to_string(list)), list == c.opens)
            << list;
    EXPECT_FALSE(IsSwitchedOn("SelectCategories"));
    EXPECT_TRUE(IsSwitchedOn("NextBg") || c.opens == 3);
    EXPECT_FALSE(IsSwitchedOn("LoadingCanvus"));

    // Only the open list's buttons are active, so the names find them.
    for (int level = 1; level <= 10; ++level) {
        const platform::GameObject& button = ShownObject("levelButtons" + std::to_string(level));
        EXPECT_EQ(button.Get<platform::AnimationPlayer>()->enabled(), level == 4) << level;
    }
    const platform::Vec3 marked = ShownObject("levelButtons4").position();
    EXPECT_NEAR(ShownObject("Helicopter").position().x, marked.x, 1e-4);
    EXPECT_NEAR(ShownObject("Helicopter").position().y, marked.y, 1e-4);
}

// After a win the level after the one won is marked, within the levels open and only in the
// won level's own category; any other list marks its highest open level.
struct AfterAWin {
    int wonCategory, wonLevel, unlocked, shownCategory, marked;
};

TEST_F(SelectionTest, MarksTheLevelAfterTheOneWonInItsOwnCategory) {
    for (const AfterAWin c : {AfterAWin{1, 2, 4, 1, 3}, AfterAWin{1, 10, 10, 1, 10},
                              AfterAWin{1, 1, 4, 2, 4}, AfterAWin{3, 1, 4, 3, 2}}) {
        SCOPED_TRACE("won level " + std::to_string(c.wonLevel) + " of category " +
                     std::to_string(c.wonCategory) + ", shown " + std::to_string(c.shownCategory));
        SelectionScene::LastWonCategory = c.wonCategory;
        SelectionScene::LastWonLevel = c.wonLevel;
        game.currentLevel = c.shownCategory;
        GameSaveData progress = menus_test::EverythingOpen();
        progress.unlockLevel1 = progress.unlockLevel2 = progress.unlockLevel3 = c.unlocked;
        OpenSelection(progress);
        ASSERT_TRUE(IsSwitchedOn("LevelSelectionScene" + std::to_string(c.shownCategory)));
        for (int level = 1; level <= 10; ++level) {
            const platform::GameObject& button =
                ShownObject("levelButtons" + std::to_string(level));
            EXPECT_EQ(button.Get<platform::AnimationPlayer>()->enabled(), level == c.marked)
                << level;
        }
        const platform::Vec3 marked =
            ShownObject("levelButtons" + std::to_string(c.marked)).position();
        EXPECT_NEAR(ShownObject("Helicopter").position().x, marked.x, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SelectionOpeningTest,
                         ::testing::Values(OpeningCase{"FirstStart", 0, 0, 1, 1},
                                           OpeningCase{"LastPlayedThree", 0, 3, 3, 3},
                                           OpeningCase{"LastPlayedTwo", 0, 2, 3, 2},
                                           OpeningCase{"LastPlayedIsLocked", 0, 2, 1, 1},
                                           OpeningCase{"NothingPlayedYet", 0, 0, 2, 2},
                                           OpeningCase{"StoredAfterARestart", 2, 0, 3, 2},
                                           OpeningCase{"StoredOverOpenedInThisRun", 1, 3, 3, 1},
                                           OpeningCase{"StoredIsLocked", 3, 0, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, HandsTheCustomersPerLevelToTheGameState) {
    OpenSelection();
    const std::array<std::int32_t, 10> handed = {
        game.CustomerINLevel1, game.CustomerINLevel2, game.CustomerINLevel3, game.CustomerINLevel4,
        game.CustomerINLevel5, game.CustomerINLevel6, game.CustomerINLevel7, game.CustomerINLevel8,
        game.CustomerINLevel9, game.CustomerINLevel10};
    EXPECT_EQ(handed, (std::array<std::int32_t, 10>{2, 2, 3, 3, 3, 4, 4, 4, 5, 5}));
}

TEST_F(SelectionTest, BackToCategoriesShowsTheChoiceAndKeepsTheCategory) {
    OpenSelection();
    OpenCategory(2);
    Tap("BackToCategories");
    EXPECT_TRUE(IsSwitchedOn("SelectCategories"));
    EXPECT_TRUE(IsSwitchedOn("bg"));
    EXPECT_FALSE(IsSwitchedOn("NextBg"));
    for (const char* list :
         {"LevelSelectionScene1", "LevelSelectionScene2", "LevelSelectionScene3"})
        EXPECT_FALSE(IsSwitchedOn(list)) << list;
    EXPECT_EQ(game.currentLevel, 2);
    EXPECT_TRUE(game.lev2);
}

struct CategoryCase {
    int card;
    bool nextBgShown;  // category 3 leaves the backgrounds as the category choice had them
};

class SelectionCategoryTest : public SelectionTest,
                              public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(SelectionCategoryTest, ACategoryCardOpensItsLevelList) {
    const CategoryCase c = GetParam();
    OpenSelection();
    OpenCategory(c.card);

    EXPECT_EQ(game.currentLevel, c.card);
    EXPECT_EQ(game.lev1, c.card == 1);
    EXPECT_EQ(game.lev2, c.card == 2);
    EXPECT_EQ(game.lev3, c.card == 3);
    for (int list = 1; list <= 3; ++list)
        EXPECT_EQ(IsSwitchedOn("LevelSelectionScene" + std::to_string(list)), list == c.card)
            << list;
    EXPECT_FALSE(IsSwitchedOn("SelectCategories"));
    EXPECT_EQ(IsSwitchedOn("NextBg"), c.nextBgShown);
    EXPECT_EQ(IsSwitchedOn("bg"), !c.nextBgShown);
}

INSTANTIATE_TEST_SUITE_P(Cards, SelectionCategoryTest,
                         ::testing::Values(CategoryCase{1, true}, CategoryCase{2, true},
                                           CategoryCase{3, false}));

TEST_F(SelectionTest, ATapInTheFirstFrameMeetsTheSceneAsItsStartLeftIt) {
    OpenSelection();
    Load("Menu");
    const platform::Vec2 play = WorldXY(ShownObject("PlayBtn"));
    engine.pointer().Press(play);
    engine.Frame(kFrame);
    engine.pointer().Release(play);
    engine.Frame(kFrame);  // the selection is loaded at the end of this frame, not started yet
    ASSERT_EQ(engine.sceneName(), "SelectMenuType");
    engine.pointer().Press({-5.6f, 1.0f});  // where every list has its level 1
    engine.Frame(kFrame);
    // The scripts started before the tap: it reaches level 1 of the list the scene opens on,
    // never a button of a list that the start hides.
    ASSERT_TRUE(game.ButtonTag);
    EXPECT_EQ(game.ButtonTag->tag, "Level" + std::to_string(game.currentLevel));
    EXPECT_EQ(SelectionScene::LevelNo, 1);
}

TEST_F(SelectionTest, BackToMainLoadsTheMenu) {
    OpenSelection();
    Tap("BackToCategories");
    Tap("BackToMain");
    EXPECT_EQ(engine.sceneName(), "Menu");
}

TEST_F(SelectionTest, ALevelButtonRecordsTheLevelAndItself) {
    OpenSelection();
    OpenCategory(2);
    game.CountCustomers = 3;
    game.totalCustomer = 4;  // a shopping level's target left from before
    Press("levelButtons7");
    EXPECT_EQ(SelectionScene::LevelNo, 7);
    EXPECT_EQ(game.CountCustomers, 0);
    EXPECT_EQ(game.totalCustomer, 0);
    EXPECT_EQ(game.ButtonTag.get(), &ShownObject("levelButtons7"));
    EXPECT_EQ(game.ButtonTag->tag, "Level2");
    const parents::Settings onDisk = parents::LoadSettingsFile(folder / "settings.json");
    EXPECT_EQ(onDisk.profiles[0].lastCategory, 2) << "kept for the next start";
}

// Each child's selection opens on the list that child played last.
TEST_F(SelectionTest, EachChildOpensOnTheirOwnLastCategory) {
    parents::Settings& settings = parents::CurrentSettings();
    settings.profiles[0].lastCategory = 2;
    ASSERT_TRUE(parents::AddProfile().has_value());
    settings.profiles[1].lastCategory = 3;
    for (const int child : {1, 0, 1}) {
        SCOPED_TRACE(child);
        parents::UseProfile(child);
        OpenSelection();
        EXPECT_EQ(game.currentLevel, child == 0 ? 2 : 3);
        EXPECT_TRUE(IsSwitchedOn(child == 0 ? "LevelSelectionScene2" : "LevelSelectionScene3"));
    }
}

class SelectionHelicopterTest : public SelectionTest, public ::testing::WithParamInterface<int> {};

// The helicopter sets off 0.2 s after the tap and flies to the tapped level in a short time.
TEST_P(SelectionHelicopterTest, FliesToTheTappedLevelAfterAShortPause) {
    const int level = GetParam();
    OpenSelection();  // level 10 is marked: the helicopter waits over it
    platform::GameObject& helicopter = ShownObject("Helicopter");
    const platform::Vec3 start = helicopter.position();
    platform::GameObject& button = ShownObject("levelButtons" + std::to_string(level));
    const platform::Vec3 target = button.position();

    Press(button.name);
    RunSeconds(0.17);
    EXPECT_TRUE(helicopter.position() == start) << "left before the pause was over";
    RunSeconds(SelectionScene::kFlightSeconds - 0.07);  // 0.1 s before it should arrive
    EXPECT_GT(
        std::abs(helicopter.position().x - target.x) + std::abs(helicopter.position().y - target.y),
        0.01f);
    EXPECT_FALSE(helicopter.position() == start);
    RunSeconds(0.15);
    EXPECT_NEAR(helicopter.position().x, target.x, 1e-4);
    EXPECT_NEAR(helicopter.position().y, target.y, 1e-4);
    EXPECT_FLOAT_EQ(helicopter.position().z, start.z);
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectionHelicopterTest, ::testing::Values(1, 5, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(SelectionTest, ALevelChosenWithoutAButtonUnderTheFingerLeavesTheHelicopter) {
    OpenSelection();
    Tap(platform::Vec2{0,
                       4.6f});  // the pointer now rests on the title, away from every level button
    const platform::Vec3 start = ShownObject("Helicopter").position();
    Selection().ReceiveMessage("Level5");
    RunSeconds(SelectionScene::kTapToLoadingSeconds - 0.1);
    EXPECT_TRUE(ShownObject("Helicopter").position() == start);
    EXPECT_EQ(SelectionScene::LevelNo, 5);
    RunSeconds(0.2);
    EXPECT_TRUE(SelectionScene::IsLoading);
}

}  // namespace
