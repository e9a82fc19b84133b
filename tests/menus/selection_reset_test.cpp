/*
 * Plays the reset of a child's progress through to the end, and also each of these ways out: a
 * failed gate, a no, an early release and a slide off the button. The fixture saves a progress
 * unlike a new game's, 340 against 100 in UserValue, so kept and cleared can be told apart. The
 * outcome is read from the save file's bytes, the .bak beside it, the log and the progress in
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/game_data_helper.hpp"

#include "menus/selection_scene.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "support/gate_hands.hpp"
#include "support/menu_scenes.hpp"

namespace {

// The reset button clears the progress only after a three-second hold, the grown-up gate and a
// last question naming the child; the old file is kept as a .bak.
class SelectionResetTest : public menus_test::MenuScenes {
protected:
    // The progress is saved before the scene loads, so the selection opens on it. The button's
    // position is read only once the category choice is showing, and every hold reuses it.
    void SetUp() override {
        GameSaveData progress;
        progress.unlockLevel2 = 4;
        progress.UserValue = 340;
        progress.LockMainButtons = 2;
        SaveProgress(progress);
        Load("SelectMenuType");
        Tap("BackToCategories");
        ASSERT_TRUE(SaveFileExists());
        reset = WorldXY(ShownObject("resetdata"));
    }
    // Leaves the pointer pressed until LetGo, so a test can look at the fill or the gate in the
    // middle of a hold. The extra frame hands over the press before the time is counted.
    void Hold(double seconds) {
        engine.pointer().Press(reset);
        engine.Frame(kFrame);
        RunSeconds(seconds);
    }
    void LetGo() {
        engine.pointer().Release(reset);
        engine.Frame(kFrame);
    }
    float FillScale() { return ShownObject("resetFill").localScale().x; }
    std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // True only for a clear that kept a backup; one without a save file logs another line and
    // gives false here.
    bool Cleared() {
        return log.Count("Progress of Fox cleared; the old file is kept as " +
                         GameDataHelper::GetFilePath() + ".bak") == 1;
    }

    platform::Vec2 reset{};
};

TEST_F(SelectionResetTest, AHoldTheGateAndAYesStartANewGameThatStaysAfterTheNextLoad) {
    const std::vector<std::uint8_t> before = Bytes(GameDataHelper::GetFilePath());
    // Brackets the three-second limit: at 2.9 s the gate is still shut and the fill nearly full,
    // and 0.15 s more carries the hold past it.
    Hold(2.9);
    EXPECT_EQ(gate_hands::OpenGate(engine), nullptr);
    EXPECT_GT(FillScale(), 0.9f);
    RunSeconds(0.15);
    LetGo();
    ASSERT_NE(gate_hands::OpenGate(engine), nullptr) << "the hold opens the grown-up gate";
    ASSERT_TRUE(gate_hands::PassGate(engine));
    EXPECT_EQ(ShownObject("ClearQuestion").Get<platform::TextLabel>()->text(),
              "Clear all progress of Fox?");
    EXPECT_FALSE(Cleared());
    Tap("ConfirmClear");
    RunSeconds(0.1);
    EXPECT_TRUE(Cleared());

    // The old progress waits beside the new file, byte for byte.
    EXPECT_EQ(Bytes(GameDataHelper::GetFilePath() + ".bak"), before);
    ASSERT_TRUE(SaveFileExists());
    // The selection opened again on a new game, and it stays one after the next load.
    EXPECT_EQ(GameSaveData::Instance->unlockLevel2, 1);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
    EXPECT_TRUE(ShownObject("levelButtons1").Get<platform::SpriteButton>()->enabled());
    EXPECT_FALSE(ShownObject("levelButtons2").Get<platform::SpriteButton>()->enabled());
    // Reading the file again shows that the new game was written to disk and not just set in
    // memory.
    GameDataHelper::LoadProgress();
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
}

TEST_F(SelectionResetTest, AFailedGateOrANoKeepsTheProgress) {
    const std::vector<std::uint8_t> before = Bytes(GameDataHelper::GetFilePath());
    Hold(3.1);
    LetGo();
    ASSERT_TRUE(gate_hands::FailGate(engine));
    EXPECT_EQ(engine.Find("ClearQuestion"), nullptr);

    // The second hold also shows that a failed gate leaves the button usable.
    Hold(3.1);
    LetGo();
    ASSERT_TRUE(gate_hands::PassGate(engine));
    Tap("CancelClear");
    EXPECT_EQ(engine.Find("ClearQuestion"), nullptr);
    // Gives a clear that was started in spite of the no time to show itself before the checks.
    RunSeconds(0.5);
    EXPECT_FALSE(Cleared());
    EXPECT_EQ(Bytes(GameDataHelper::GetFilePath()), before);
    EXPECT_FALSE(std::filesystem::exists(GameDataHelper::GetFilePath() + ".bak"));
    EXPECT_EQ(GameSaveData::Instance->UserValue, 340);
}

TEST_F(SelectionResetTest, LettingGoEarlyKeepsTheProgress) {
    Tap(reset);
    Hold(2.5);
    EXPECT_GT(FillScale(), 0.5f);
    LetGo();
    EXPECT_FLOAT_EQ(FillScale(), 0);
    RunSeconds(1);
    // Two holds of 2.5 s make 5 s together, so the gate would open if the first one's time were
    // carried over.
    Hold(2.5);  // a new hold starts from nothing
    LetGo();
    EXPECT_EQ(gate_hands::OpenGate(engine), nullptr);
}

TEST_F(SelectionResetTest, SlidingOffTheButtonCancels) {
    Hold(1);
    // The pointer stays pressed while away from the button: 1 s on it and 3 s off it would pass
    // the limit if the time off it counted.
    engine.pointer().Move({0, 0});
    engine.Frame(kFrame);
    RunSeconds(3);
    EXPECT_EQ(gate_hands::OpenGate(engine), nullptr);
}

TEST_F(SelectionResetTest, ClearingWithoutASaveFileStartsAFreshOne) {
    // Only the file goes; the progress loaded from it is still in memory, so the clear has
    // something to reset but nothing to back up.
    std::filesystem::remove(GameDataHelper::GetFilePath());
    Hold(3.1);
    LetGo();
    ASSERT_TRUE(gate_hands::PassGate(engine));
    Tap("ConfirmClear");
    RunSeconds(0.1);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_FALSE(std::filesystem::exists(GameDataHelper::GetFilePath() + ".bak"));
    EXPECT_FALSE(Cleared()) << "the log must not name a backup that was never made";
    EXPECT_EQ(log.Count("Progress of Fox cleared; there was no saved progress to keep"), 1);
    EXPECT_EQ(GameSaveData::Instance->UserValue, 100);
}

}  // namespace
