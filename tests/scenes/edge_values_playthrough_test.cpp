#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/bot/till_bot.hpp"
#include "core/game_save_data.hpp"
#include "core/save_file_format.hpp"
#include "support/game_driver.hpp"

// A save file with values at the ends of the number range, played through a whole level by the
// bot: what the child sees and what is saved holds at the largest number instead of wrapping
// around to a negative one.

namespace {

void WriteSaveFile(const std::string& folder, const GameSaveData& record) {
    const auto bytes = save_file::Encode(record);
    std::ofstream out(std::filesystem::path(folder) / "GameDataFile.bin", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

TEST(EdgeValuesPlaythrough, TheLargestCoinsAndProgressHoldThroughALevel) {
    GameDriver game;
    GameSaveData edge;
    edge.UserValue = INT_MAX;
    edge.unlockLevel = INT_MAX;
    edge.UserBags = INT_MIN;
    WriteSaveFile(game.dataFolder(), edge);
    ChooseLevel(1, 1, 2);

    game.Load("CashierCounter");
    EXPECT_EQ(game.Label("TotalCashText"), "2147483647");
    EXPECT_EQ(game.Label("BagsCountertxt"), "0") << "no stock below nothing";
    TillBot::Attach(game.engine());
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 150));

    EXPECT_EQ(game.Label("TotalCoinsText"), "2147483647");
    EXPECT_EQ(game.Label("TotalCashText"), "2147483647");
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserValue, INT_MAX);
    EXPECT_EQ(saved->unlockLevel, INT_MAX);
    EXPECT_GE(saved->UserBags, -2) << "the count went down from 0, not around from the smallest";
    EXPECT_EQ(saved->unlockLevel1, 2);
}

}  // namespace
