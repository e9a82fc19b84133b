/*
 * Checks the process-wide game state record: its contents before use, and that writes made through
 * one call of the accessor are seen through the next. The two tests share that one record, and the
 * second leaves its values behind.
 */
#include "core/game_manager.hpp"

#include <gtest/gtest.h>

namespace {

TEST(GameManager, StartsEmptyInAFreshProcess) {
    const GameManager& state = GameManager::Instance();
    EXPECT_FALSE(state.gm);
    EXPECT_FALSE(state.ButtonTag);
    // Holds only while nothing in the process has written to the record: after the other test,
    // currentLevel would be 2 and this loop would fail.
    for (std::int32_t count :
         {state.CustomerINLevel1, state.CustomerINLevel2, state.CustomerINLevel3,
          state.CustomerINLevel4, state.CustomerINLevel5, state.CustomerINLevel6,
          state.CustomerINLevel7, state.CustomerINLevel8, state.CustomerINLevel9,
          state.CustomerINLevel10, state.currentLevel, state.currentforlevel1,
          state.currentforlevel2, state.currentforlevel3, state.StarsOfLevel, state.totalCustomer,
          state.CountCustomers})
        EXPECT_EQ(count, 0);
    for (bool flag : {state.gameDataInit, state.gameDataInit1, state.gameDataInit2, state.lev1,
                      state.lev2, state.lev3, state.GamebyCash})
        EXPECT_FALSE(flag);
}

TEST(GameManager, EveryUseReachesTheSameRecord) {
    GameManager::Instance().currentLevel = 2;
    GameManager::Instance().lev2 = true;
    GameManager::Instance().CustomerINLevel7 = 4;

    EXPECT_EQ(&GameManager::Instance(), &GameManager::Instance());
    EXPECT_EQ(GameManager::Instance().currentLevel, 2);
    EXPECT_TRUE(GameManager::Instance().lev2);
    EXPECT_EQ(GameManager::Instance().CustomerINLevel7, 4);
}

}  // namespace
