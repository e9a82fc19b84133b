#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.hpp"
#include "menu_test_fixture.hpp"
#include "menus/selection_scene.hpp"
#include "platform/canvas_slider.hpp"

namespace {

using menus_test::kFrame;

class LoadingTest : public menus_test::MenuScenes {
protected:
    bool LoadingShown() { return Named("LoadingCanvus")->activeSelf(); }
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

TEST_P(LoadingSceneTest, TwoSecondsAfterTheTapTheBarFillsAndTheCategorysSceneLoads) {
    const CategoryScene c = GetParam();
    OpenSelection();
    if (c.category != 2) OpenCategory(c.category);
    const std::string list = "LevelSelectionScene" + std::to_string(c.category);

    Press("levelButtons3");
    EXPECT_EQ(GameManager::Instance().ButtonTag->tag, c.tag);
    RunFor(1.95);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Named(list)->activeSelf()) << "the list stays while the wait runs";
    EXPECT_FALSE(SelectionScene::IsLoading);

    RunFor(0.05);
    ASSERT_TRUE(LoadingShown());
    EXPECT_TRUE(SelectionScene::IsLoading);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(Named("LevelSelectionScene" + std::to_string(k))->activeSelf());
    EXPECT_EQ(Bar().value(), 0);

    float previous = Bar().value();
    int frames = 0;
    while (Bar().value() != 1 && frames < 200) {
        engine.Frame(kFrame);
        ++frames;
        if (engine.sceneName() != "SelectMenuType") break;
        EXPECT_NEAR(Bar().value() - previous, 0.01f, 1e-5f) << "frame " << frames;
        previous = Bar().value();
    }
    // 0.01 a frame: about a hundred frames, the last step clamped to exactly 1.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
    EXPECT_EQ(engine.sceneName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Categories, LoadingSceneTest,
                         ::testing::Values(CategoryScene{1, "Level1", "CashierCounter"},
                                           CategoryScene{2, "Level2", "Category2"},
                                           CategoryScene{3, "Level3", "Category3"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(LoadingTest, TheBarEndsAtExactlyOneAndLoadingStops) {
    OpenSelection();
    // A stand-in tag, so the scene stays and the end state can be looked at.
    Object("levelButtons1").tag = "Untagged";
    Press("levelButtons1");
    RunFor(2.0 + 110 * kFrame);
    EXPECT_EQ(Bar().value(), 1.0f);
    EXPECT_FALSE(SelectionScene::IsLoading);
    EXPECT_TRUE(LoadingShown()) << "an unknown tag loads nothing and the screen stays";
    EXPECT_EQ(engine.sceneName(), "SelectMenuType");
}

TEST_F(LoadingTest, ABarAlreadyFullLoadsOnTheFirstFrameTick) {
    OpenSelection();
    Bar().SetValue(1);
    Press("levelButtons1");
    RunFor(1.95);
    // The wait ends within the next few frames; the load follows on the frame after it.
    EXPECT_LE(FramesUntilSceneChanges(10), 5);
    EXPECT_EQ(engine.sceneName(), "Category2");
}

TEST_F(LoadingTest, TheLastLevelTappedWinsAndItsButtonPicksTheScene) {
    OpenSelection();
    Press("levelButtons1");  // category 2
    engine.pointer().Release({0, 0});
    RunFor(0.3);
    OpenCategory(1);
    Press("levelButtons4");  // category 1, within the two seconds
    EXPECT_EQ(SelectionScene::LevelNo, 4);
    EXPECT_GT(FramesUntilSceneChanges(400), 0);
    EXPECT_EQ(engine.sceneName(), "CashierCounter");
    EXPECT_EQ(SelectionScene::LevelNo, 4);
}

TEST_F(LoadingTest, TheLoadingScreenTakesEveryTap) {
    OpenSelection();
    Object("levelButtons1").tag = "Untagged";  // stay in the scene
    Press("levelButtons1");
    engine.pointer().Release({0, 0});
    Tap("BackToCategories");  // the choice is open under the loading screen
    const platform::Vec2 card = WorldXY(Object("buttons1"));
    RunFor(2.0);
    ASSERT_TRUE(LoadingShown());
    Tap(card);
    EXPECT_TRUE(Named("SelectCategories")->activeSelf());
    EXPECT_FALSE(Named("LevelSelectionScene1")->activeSelf());
    EXPECT_EQ(GameManager::Instance().currentLevel, 2);
}

TEST_F(LoadingTest, TheLoadingScreenAsksForAnInterstitialAfterASecond) {
    OpenSelection();
    Object("levelButtons1").tag = "Untagged";  // stay in the scene
    Press("levelButtons1");
    RunFor(2.0);
    ASSERT_TRUE(LoadingShown());
    RunFor(0.95);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 0);
    EXPECT_EQ(log.Count("InterstitialCalled"), 0);
    RunFor(0.1);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 1);
    EXPECT_EQ(log.Count("InterstitialCalled"), 1);
    // The bar's own script only writes the line, half a second later.
    RunFor(0.5);
    EXPECT_EQ(ads->Count("ShowInterstitial"), 1);
    EXPECT_EQ(log.Count("InterstitialCalled"), 2);
}

}  // namespace
