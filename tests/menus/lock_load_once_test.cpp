/*
 * Checks that the scripts which need the save file read it once per process and not at each start.
 * Every script guards its load with a flag in GameManager; a probe scene holding just that script
 * is started, and a changed address of GameSaveData::Instance reveals a load. Two scripts share a
 * flag, so the order in which they start must not matter either.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/game_manager.hpp"
#include "menus/level_selection.hpp"
#include "menus/lock_levels.hpp"
#include "menus/main_lock.hpp"
#include "menus/stars_work.hpp"
#include "support/menu_scenes.hpp"

namespace {

// A scene holding only the scripts under test, so that nothing else loads the save file.
struct LoadOnceCase {
    const char* name;
    std::function<void(platform::GameObject&)> addScripts;
    // A pointer to member, so that one test body can read or set whichever flag belongs to the
    // script, as in Instance().*flag.
    bool GameManager::*flag;
};

class LockLoadOnceTest : public menus_test::MenuScenes,
                         public ::testing::WithParamInterface<LoadOnceCase> {
protected:
    LockLoadOnceTest() {
        // The scene is only registered here. The function runs at each load of "Probe" and picks
        // the script from the parameter then.
        engine.RegisterScene(
            "Probe", [this](platform::Scene& s) { GetParam().addScripts(s.Create("probe")); });
    }
    // Whether starting the probe scene read the save file: a load puts a new record in place.
    bool StartingLoads() {
        // Kept only to compare addresses and never followed, since a load may have released the
        // old record.
        const GameSaveData* before = GameSaveData::Instance.get();
        Load("Probe");
        return GameSaveData::Instance.get() != before;
    }
};

TEST_P(LockLoadOnceTest, TheFirstStartInAProcessLoadsAndLaterOnesDoNot) {
    GameSaveData progress;
    progress.unlockLevel2 = 6;
    SaveProgress(progress);
    auto flag = GetParam().flag;

    // SaveProgress leaves a fresh record in memory, so the 6 found below can only have come from
    // the file.
    EXPECT_TRUE(StartingLoads());
    EXPECT_TRUE(GameManager::Instance().*flag);
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 6);

    // Makes memory and file disagree, 2 against 6: a second load would bring the 6 back.
    GameSaveData::Instance->unlockLevel2 = 2;  // not saved
    EXPECT_FALSE(StartingLoads());
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 2);
}

TEST_P(LockLoadOnceTest, AFlagAlreadySetMeansNoLoad) {
    // Set before the script has ever started, which shows that the flag alone decides, not whether
    // a load really took place.
    GameManager::Instance().*(GetParam().flag) = true;
    EXPECT_FALSE(StartingLoads());
    // Nothing was saved in this test, so the start must not create a file either.
    EXPECT_FALSE(SaveFileExists());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LockLoadOnceTest,
    ::testing::Values(LoadOnceCase{"MainLock", [](platform::GameObject& o) { o.Add<MainLock>(); },
                                   &GameManager::gameDataInit},
                      LoadOnceCase{"LockLevels",
                                   [](platform::GameObject& o) { o.Add<LockLevels>(); },
                                   &GameManager::gameDataInit1},
                      LoadOnceCase{"LevelSelection",
                                   [](platform::GameObject& o) { o.Add<LevelSelection>(); },
                                   &GameManager::gameDataInit2},
                      LoadOnceCase{"StarsWork", [](platform::GameObject& o) { o.Add<StarsWork>(); },
                                   &GameManager::gameDataInit2}),
    [](const auto& info) { return std::string(info.param.name); });

// The level selection and the star badges share one flag: whichever starts first loads.
class LockSharedFlagTest : public menus_test::MenuScenes {};

TEST_F(LockSharedFlagTest, StarsAfterTheLevelSelectionDoNotLoadAgain) {
    engine.RegisterScene("Levels",
                         [](platform::Scene& s) { s.Create("levels").Add<LevelSelection>(); });
    engine.RegisterScene("Stars", [](platform::Scene& s) { s.Create("stars").Add<StarsWork>(); });
    Load("Levels");
    // Taken after the first script has loaded; a load by the second would put another record here.
    const GameSaveData* afterLevels = GameSaveData::Instance.get();
    Load("Stars");
    EXPECT_EQ(GameSaveData::Instance.get(), afterLevels);
}

// Uses the game's own scene instead of a probe: one visit must leave all three flags set.
TEST_F(LockSharedFlagTest, TheSelectionSceneSetsAllThreeFlags) {
    Load("SelectMenuType");
    const GameManager& game = GameManager::Instance();
    EXPECT_TRUE(game.gameDataInit);
    EXPECT_TRUE(game.gameDataInit1);
    EXPECT_TRUE(game.gameDataInit2);
}

}  // namespace
