#include <gtest/gtest.h>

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

TEST_F(SelectionResetTest, AThreeSecondHoldDeletesTheSaveFileOnly) {
    Hold(2.9);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_GT(FillScale(), 0.9f);
    RunFor(0.15);
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(log.Count("File Deleted"), 1);
    // The record in memory and the locks on screen stay until the next load.
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 4);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 340);
    RunFor(1);
    LetGo();
    EXPECT_EQ(log.Count("File Deleted"), 1) << "one hold, one reset";
    Tap("buttons2");
    EXPECT_TRUE(Object("levelButtons4").Get<platform::SpriteButton>()->enabled());
    EXPECT_FALSE(Object("levelButtons5").Get<platform::SpriteButton>()->enabled());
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

TEST_F(SelectionResetTest, ResetWithoutASaveFileDoesNothing) {
    Hold(3.1);
    LetGo();
    ASSERT_FALSE(SaveFileExists());
    Hold(3.1);
    EXPECT_EQ(log.Count("File Deleted"), 1);
    EXPECT_FALSE(SaveFileExists());
}

}  // namespace
