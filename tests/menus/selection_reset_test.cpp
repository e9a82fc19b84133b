#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_data_helper.hpp"

#include "menu_test_fixture.hpp"
#include "menus/selection_scene.hpp"
#include "platform/sprite_button.hpp"

namespace {

using menus_test::kFrame;

// The reset button wipes the save file only after a three-second hold.
class SelectionResetTest : public menus_test::MenuScenes {
protected:
    void SetUp() override {
        GameSaveData progress;
        progress.unlockLevel2 = 4;
        progress.UserValue = 340;
        progress.LockMainButtons = 2;
        SaveProgress(progress);
        Load("SelectMenuType");
        Tap("BackToCategories");
        ASSERT_TRUE(SaveFileExists());
        reset = WorldXY(Object("resetdata"));
    }
    void Hold(double seconds) {
        engine.pointer().Press(reset);
        engine.Frame(kFrame);
        RunFor(seconds);
    }
    void LetGo() {
        engine.pointer().Release(reset);
        engine.Frame(kFrame);
    }
    float FillScale() { return Object("resetFill").localScale().x; }

    platform::Vec2 reset{};
};

TEST_F(SelectionResetTest, AThreeSecondHoldStartsANewGameThatStaysAfterTheNextLoad) {
    Hold(2.9);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_GT(FillScale(), 0.9f);
    RunFor(0.15);
    EXPECT_EQ(log.Count("File Deleted"), 1);
    RunFor(1);
    LetGo();
    EXPECT_EQ(log.Count("File Deleted"), 1) << "one hold, one reset";
    // The selection opened again, loaded, found no file and wrote a new game's progress.
    EXPECT_EQ(log.Count("File Create"), 1);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 1);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
    EXPECT_TRUE(Object("levelButtons1").Get<platform::SpriteButton>()->enabled());
    EXPECT_FALSE(Object("levelButtons2").Get<platform::SpriteButton>()->enabled());
}

TEST_F(SelectionResetTest, LettingGoEarlyKeepsTheProgress) {
    Tap(reset);
    Hold(2.5);
    EXPECT_GT(FillScale(), 0.5f);
    LetGo();
    EXPECT_FLOAT_EQ(FillScale(), 0);
    RunFor(1);
    Hold(2.5);  // a new hold starts from nothing
    LetGo();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(log.Count("File Deleted"), 0);
}

TEST_F(SelectionResetTest, SlidingOffTheButtonCancels) {
    Hold(1);
    engine.pointer().Move({0, 0});
    engine.Frame(kFrame);
    RunFor(3);
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(SelectionResetTest, ResetWithoutASaveFileDeletesNothing) {
    std::filesystem::remove(GameDataHelper::GetFilePath());
    Hold(3.1);
    LetGo();
    EXPECT_EQ(log.Count("File Deleted"), 0);
}

}  // namespace
