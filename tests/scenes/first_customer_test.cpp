#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"
#include "till/cashier_counter.hpp"
#include "till/counter_places.hpp"

// A tap on a level plays at once: the level's first customer is at the counter about two
// seconds after the tap, counted in game time. The goods still wait for the customer.

namespace {

struct FirstCustomerCase {
    const char* scene;
    int category;
};

class FirstCustomer : public ::testing::TestWithParam<FirstCustomerCase> {
protected:
    CashierCounter* Till() {
        platform::GameObject* till = game.FindShownObject("CashierCounter");
        return till ? till->Get<CashierCounter>() : nullptr;
    }
    bool CustomerAtCounter() {
        CashierCounter* till = Till();
        if (!till || !till->CloneCustomer) return false;
        const platform::Vec3 at = till->CloneCustomer->position();
        return std::abs(at.x - counter_places::kCustomerAtCounter.x) < 1e-3f &&
               std::abs(at.y - counter_places::kCustomerAtCounter.y) < 1e-3f;
    }
    // Taps level 1 in the category's list; the game time of the tap.
    double TapLevelOne(int category) {
        GameSaveData::Instance->LockMainButtons = 3;
        GameDataHelper::SaveProgess();
        game.Load("SelectMenuType");
        game.RunFrames(1);
        EXPECT_TRUE(game.Tap("BackToCategories"));
        EXPECT_TRUE(game.Tap("buttons" + std::to_string(category)));
        const std::string level =
            "FreamAll/LevelSelectionScene" + std::to_string(category) + "/levelButtons1";
        EXPECT_TRUE(game.RunUntil([&] { return game.IsShown(level); }, 1));
        // The level button acts as the finger touches it.
        const double tapped = game.seconds() + GameDriver::kFrame;
        EXPECT_TRUE(game.Tap(level));
        return tapped;
    }
    // The target window's play button, tapped as soon as it takes a finger.
    void TapPlay(const char* button) {
        ASSERT_TRUE(game.RunUntil(
            [&] { return TillBot::ButtonTakesPresses(game.FindShownObject(button)); }, 2));
        ASSERT_TRUE(game.Tap(button));
    }

    GameDriver game;
};

TEST_P(FirstCustomer, StandsAtTheCounterAboutTwoSecondsAfterTheLevelTap) {
    const FirstCustomerCase c = GetParam();
    double from = TapLevelOne(c.category);
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().sceneName() == c.scene; }, 3));
    if (c.category == 2) {
        // The shopper fills the cart first; the counter's customer comes once it shows.
        TapPlay("PlayButton");
        BotPlay play(game);
        ASSERT_TRUE(play.Until([&] { return game.IsShown("CashierCounter"); }, 60));
        from = game.seconds();
    } else {
        TapPlay("PlayBtn");
    }
    ASSERT_TRUE(game.RunUntil([&] { return CustomerAtCounter(); }, 8));
    const double waited = game.seconds() - from;
    EXPECT_LE(waited, c.category == 2 ? 1.0 : 2.1)
        << waited << " s from the " << (c.category == 2 ? "counter's showing" : "level tap");
    EXPECT_FALSE(Till()->CloneProduct) << "the goods ride in once the customer is there";

    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Till()->CloneProduct); }, 2));
    EXPECT_TRUE(CustomerAtCounter());
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstCustomer,
                         ::testing::Values(FirstCustomerCase{"CashierCounter", 1},
                                           FirstCustomerCase{"Category2", 2},
                                           FirstCustomerCase{"Category3", 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
