#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.hpp"
#include "menus/loading_bar.hpp"
#include "menus/selection_scene.hpp"
#include "menus/show_inter_ad.hpp"
#include "platform/canvas_slider.hpp"
#include "support/menu_scenes.hpp"

namespace {

class LoadingTest : public menus_test::MenuScenes {
protected:
    bool LoadingShown() { return FindObject("LoadingCanvus")->activeSelf(); }
    // Frames until the scene changes; -1 when it has not changed after `limit` frames.
    int FramesUntilSceneChanges(int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Frame(kFrame);
            if (engine.sceneName() != "SelectMenuType") return frames;
        }
        return -1;
    }
};

struct CategoryScene {
    int category;
    const char* tag;
    const char* scene;
};

class LoadingSceneTest : public LoadingTest, public ::testing::WithParamInterface<CategoryScene> {};

// A moment after the tap the loading screen shows, the bar fills in a fixed time, and the scene
// of the tapped level's category loads: well within two seconds of the tap.
TEST_P(LoadingSceneTest, SoonAfterTheTapTheBarFillsAndTheCategorysSceneLoads) {
    const CategoryScene c = GetParam();
    OpenSelection();
    OpenCategory(c.category);
    const std::string list = "LevelSelectionScene" + std::to_string(c.category);

    Press("levelButtons3");
    EXPECT_EQ(GameManager::Instance().ButtonTag->tag, c.tag);
    RunSeconds(SelectionScene::kTapToLoadingSeconds - 0.05);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(FindObject(list)->activeSelf()) << "the list stays while the wait runs";
    EXPECT_FALSE(SelectionScene::IsLoading);

    RunSeconds(0.05);
    ASSERT_TRUE(LoadingShown());
    EXPECT_TRUE(SelectionScene::IsLoading);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(FindObject("LevelSelectionScene" + std::to_string(k))->activeSelf());
    EXPECT_EQ(Bar().value(), 0);

    float previous = Bar().value();
    int frames = 0;
    while (Bar().value() != 1 && frames < 200) {
        engine.Frame(kFrame);
        ++frames;
        if (engine.sceneName() != "SelectMenuType") break;
        EXPECT_GT(Bar().value(), previous) << "frame " << frames;
        previous = Bar().value();
    }
    const int barFrames = static_cast<int>(SelectionScene::kBarSeconds / kFrame);
    EXPECT_GE(frames, barFrames - 1);
    EXPECT_LE(frames, barFrames + 2);
    EXPECT_EQ(engine.sceneName(), c.scene);
    EXPECT_LT(SelectionScene::kTapToLoadingSeconds + SelectionScene::kBarSeconds, 2.0);
    EXPECT_EQ(GameManager::Instance().currentLevel, c.category);
    EXPECT_EQ(SelectionScene::LevelNo, 3);
}

INSTANTIATE_TEST_SUITE_P(Categories, LoadingSceneTest,
                         ::testing::Values(CategoryScene{1, "Level1", "CashierCounter"},
                                           CategoryScene{2, "Level2", "Category2"},
                                           CategoryScene{3, "Level3", "Category3"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(LoadingTest, TheBarEndsAtExactlyOneAndLoadingStops) {
    OpenSelection();
    // A stand-in tag, so the scene stays and the end state can be looked at.
    ShownObject("levelButtons1").tag = "Untagged";
    Press("levelButtons1");
    RunSeconds(SelectionScene::kTapToLoadingSeconds + SelectionScene::kBarSeconds + 10 * kFrame);
    EXPECT_EQ(Bar().value(), 1.0f);
    EXPECT_FALSE(SelectionScene::IsLoading);
    EXPECT_TRUE(LoadingShown()) << "an unknown tag loads nothing and the screen stays";
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
}

TEST_F(LoadingTest, ABarAlreadyFullLoadsOnTheFirstFrameTick) {
    OpenSelection();
    OpenCategory(2);
    Bar().SetValue(1);
    Press("levelButtons1");
    RunSeconds(SelectionScene::kTapToLoadingSeconds - 0.05);
    // The wait ends within the next few frames; the load follows on the frame after it.
    EXPECT_LE(FramesUntilSceneChanges(10), 5);
    EXPECT_EQ(engine.sceneName(), "Category2");
}

// The tapped level and its category are fixed together at the tap: back, another category and
// another level tapped during the flight change nothing, and the chosen level's scene loads.
TEST_F(LoadingTest, TheLevelTappedFirstIsFixedWithItsCategory) {
    OpenSelection();
    OpenCategory(2);
    Press("levelButtons1");
    engine.pointer().Release({0, 0});
    RunSeconds(0.2);
    Tap("BackToCategories");
    EXPECT_TRUE(FindObject("LevelSelectionScene2")->activeSelf()) << "back is ignored";
    // The choice's back to the menu lies hidden under the list's back; were it pressed, it too
    // would be ignored.
    ShownObject("SelectionScene").Get<SelectionScene>()->ReceiveMessage("BackToMain");
    RunFrames(1);
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
    Press("levelButtons4");
    engine.pointer().Release({0, 0});
    EXPECT_EQ(SelectionScene::LevelNo, 1);
    GameManager& game = GameManager::Instance();
    EXPECT_GT(FramesUntilSceneChanges(400), 0);
    EXPECT_EQ(engine.sceneName(), "Category2");
    EXPECT_EQ(SelectionScene::LevelNo, 1);
    EXPECT_EQ(game.currentLevel, 2);
    EXPECT_TRUE(game.lev2);
    EXPECT_FALSE(game.lev1);
    EXPECT_FALSE(game.lev3);
}

TEST_F(LoadingTest, TheLoadingScreenTakesEveryTap) {
    OpenSelection();
    OpenCategory(1);
    ShownObject("levelButtons1").tag = "Untagged";  // stay in the scene
    Press("levelButtons1");
    engine.pointer().Release({0, 0});
    RunSeconds(SelectionScene::kTapToLoadingSeconds);
    ASSERT_TRUE(LoadingShown());
    Tap(platform::Vec2{-5.6f, 1.0f});  // where a level button lies under the screen
    EXPECT_FALSE(FindObject("LevelSelectionScene1")->activeSelf());
    EXPECT_EQ(SelectionScene::LevelNo, 1);
}

// While the bar fills, the loading screen asks for an interstitial.
TEST_F(LoadingTest, TheLoadingScreenAsksForAnInterstitialWhileTheBarFills) {
    OpenSelection();
    ShownObject("levelButtons1").tag = "Untagged";  // stay in the scene
    Press("levelButtons1");
    RunSeconds(SelectionScene::kTapToLoadingSeconds);
    ASSERT_TRUE(LoadingShown());
    RunSeconds(ShowInterAd::kAskAfterSeconds - 0.05);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 0);
    EXPECT_EQ(log.Count("InterstitialCalled"), 0);
    RunSeconds(0.1);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 1);
    EXPECT_EQ(log.Count("InterstitialCalled"), 1);
    EXPECT_LT(ShowInterAd::kAskAfterSeconds, SelectionScene::kBarSeconds);
    // The bar's own script only writes the line, a little later.
    RunSeconds(LoadingBar::kLogAfterSeconds - ShowInterAd::kAskAfterSeconds);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 1);
    EXPECT_EQ(log.Count("InterstitialCalled"), 2);
}

}  // namespace
