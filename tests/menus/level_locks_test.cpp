/*
 * Checks that the counts in the save file decide which categories and levels the selection scene
 * lets a child press. A test saves the counts, loads the scene so that it reads them, and then
 * compares buttons and lock pictures with the expected state, through taps as well as by looking.
 * The saving has to come before the load. The last test changes the counts in memory instead, to
 * see when the locks are left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_manager.hpp"
#include "menus/level_selection.hpp"
#include "menus/selection_scene.hpp"
#include "platform/canvas_button.hpp"
#include "platform/sprite_button.hpp"
#include "support/menu_scenes.hpp"

namespace {

// Saved values and what the selection scene must make of them.
struct LockCase {
    const char* name;
    // Counts the open categories, despite its name: 2 opens cards 1 and 2 and leaves card 3
    // locked.
    int lockMainButtons;
    // Open levels in each category, counted from level 1. Without a save file these are only
    // expectations, so they must match what the game starts with.
    int unlockLevel1, unlockLevel2, unlockLevel3;
    bool writeFile;  // false: the very first start, with no save file yet
};

// A count below 1 (a damaged file) still opens the first level: no child is locked out.
int OpenLevels(int unlock) {
    // 0 becomes 1, 4 stays 4 and 12 becomes 10, the number of buttons in a list.
    return std::clamp(unlock, 1, 10);
}

class LockFixture : public menus_test::MenuScenes {
protected:
    platform::GameObject* FindInTree(platform::GameObject& root, const std::string& name) {
        platform::GameObject* found = nullptr;
        // The walk goes on after a match, so the test of `found` keeps the first one. Searching
        // below one root matters because the three lists use the same button names.
        root.ForEachInTree([&](platform::GameObject& o) {
            if (!found && o.name == name) found = &o;
        });
        return found;
    }
    // Checks every level button of a list: the first `open` pressable without a lock.
    void ExpectLevelsOpen(int category, int open) {
        platform::GameObject* list = FindObject("LevelSelectionScene" + std::to_string(category));
        // An ASSERT leaves only this helper; the calling test records the failure and carries on.
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->activeSelf()) << "category " << category;
        for (int level = 1; level <= 10; ++level) {
            platform::GameObject* button =
                FindInTree(*list, "levelButtons" + std::to_string(level));
            platform::GameObject* lock = FindInTree(*list, "lockSprites" + std::to_string(level));
            ASSERT_TRUE(button && lock);
            const bool expectOpen = level <= open;
            EXPECT_EQ(button->Get<platform::SpriteButton>()->enabled(), expectOpen)
                << "category " << category << " level " << level;
            EXPECT_EQ(lock->activeSelf(), !expectOpen)
                << "category " << category << " level " << level;
        }
    }
};

class LockTest : public LockFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, TheSavedCountsOpenCategoriesAndLevels) {
    const LockCase c = GetParam();
    if (c.writeFile) {
        GameSaveData progress;
        progress.LockMainButtons = c.lockMainButtons;
        progress.unlockLevel1 = c.unlockLevel1;
        progress.unlockLevel2 = c.unlockLevel2;
        progress.unlockLevel3 = c.unlockLevel3;
        SaveProgress(progress);
    }
    Load("SelectMenuType");
    const int unlocks[] = {c.unlockLevel1, c.unlockLevel2, c.unlockLevel3};

    // The scene opens on the list of the highest open category (nothing played yet), never on
    // a locked one.
    const int opened = std::clamp(c.lockMainButtons, 1, 3);
    EXPECT_EQ(GameManager::Instance().currentLevel, opened);
    // Categories count from 1 and the array from 0. With 5 saved categories `opened` is 3, so
    // unlocks[2] applies: 7 in that row, hence levels 1 to 7 open.
    ExpectLevelsOpen(opened, OpenLevels(unlocks[opened - 1]));

    Tap("BackToCategories");
    for (int card = 1; card <= 3; ++card) {
        platform::GameObject& button = ShownObject("buttons" + std::to_string(card));
        platform::GameObject* lock = FindInTree(button, "unbuttons" + std::to_string(card));
        const bool open = card <= c.lockMainButtons;
        EXPECT_EQ(button.Get<platform::CanvasButton>()->enabled(), open) << "card " << card;
        EXPECT_EQ(lock->activeSelf(), !open) << "card " << card;

        // Locked cards are tapped too, because a disabled look alone would not prove that the tap
        // does nothing. After an open card the way back is needed, or the next card would not be
        // on screen.
        Tap("buttons" + std::to_string(card));
        if (!open) {
            EXPECT_TRUE(ShownObject("SelectCategories").activeSelf()) << "locked card " << card;
            continue;
        }
        ExpectLevelsOpen(card, OpenLevels(unlocks[card - 1]));
        Tap("BackToCategories");
    }
}

INSTANTIATE_TEST_SUITE_P(SavedValues, LockTest,
                         ::testing::Values(LockCase{"FirstStart", 1, 1, 1, 1, false},
                                           LockCase{"Defaults", 1, 1, 1, 1, true},
                                           LockCase{"FourLevelsOfCategoryTwo", 2, 1, 4, 1, true},
                                           LockCase{"ZeroStillOpensTheFirstLevel", 3, 0, 0, 0,
                                                    true},
                                           LockCase{"AllTenOpen", 3, 10, 10, 10, true},
                                           LockCase{"CountAboveTen", 3, 12, 12, 12, true},
                                           LockCase{"MoreCategoriesThanCards", 5, 2, 3, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using LevelLockTest = LockFixture;

TEST_F(LevelLockTest, ALockedLevelIgnoresTheTap) {
    Load("SelectMenuType");
    Press("levelButtons2");
    // Longer than the wait after a tap and the filling of the bar together, so a load started by
    // mistake would have shown itself by now.
    RunSeconds(2.5);
    EXPECT_EQ(SelectionScene::LevelNo, 0);
    EXPECT_FALSE(FindObject("LoadingCanvus")->activeSelf());
    EXPECT_FALSE(GameManager::Instance().ButtonTag);
}

TEST_F(LevelLockTest, WithNoCategoryOpenTheLevelLocksStayAsTheyAre) {
    GameSaveData progress;
    progress.LockMainButtons = 2;
    progress.unlockLevel2 = 4;
    SaveProgress(progress);
    Load("SelectMenuType");
    auto& levels = *ShownObject("levelSelectionObject").Get<LevelSelection>();
    // Differs from the 4 already on screen, so a wrong refresh would be seen: levels 5 to 9 would
    // open.
    GameSaveData::Instance->unlockLevel2 = 9;
    // One value on either side of the valid categories 1 to 3. For both, InitLevelsLock must leave
    // the list of category 2 as it was drawn.
    for (int other : {0, 4}) {
        GameManager::Instance().currentLevel = other;
        levels.InitLevelsLock();
        ExpectLevelsOpen(2, 4);
    }
}

}  // namespace
