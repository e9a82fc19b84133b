#include <gtest/gtest.h>

#include "app/bot/till_bot.hpp"
#include "platform/canvas_button.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite_button.hpp"
#include "support/game_driver.hpp"

// Hands hold a tablet by its edges: a thumb resting on the picture's border stays down the
// whole game, and the other fingers play on as if it were not there.

namespace {

constexpr int kThumb = 9;
constexpr platform::Vec2 kLeftEdge{-8.75f, -0.5f};
constexpr platform::Vec2 kBottomEdge{-2.0f, -4.9f};

TEST(RestingThumb, TheBotWinsALevelWhileOneThumbRestsOnTheEdgeAndAnotherComesAndGoes) {
    ChooseLevel(1, 1, 2);
    GameDriver game;
    game.Load("CashierCounter");
    game.engine().pointer().Press(kLeftEdge, kThumb);
    TillBot& bot = TillBot::Attach(game.engine());
    // The other thumb lands on the bottom edge now and then, and lifts again.
    int frame = 0;
    const bool won = game.RunUntil(
        [&] {
            if (++frame % 240 == 0) game.engine().pointer().Press(kBottomEdge, kThumb + 1);
            if (frame % 240 == 120) game.engine().pointer().Release(kBottomEdge, kThumb + 1);
            return game.IsShown("WinDialog");
        },
        150);
    ASSERT_TRUE(won) << "stuck after '" << bot.lastRule() << "' at " << game.seconds() << " s";
    EXPECT_TRUE(game.engine().pointer().held(kThumb));
    // It lies on the dimmed screen behind the dialogs at most, never on a button.
    const platform::GameObject* under = game.engine().pointer().pressedObject(kThumb);
    EXPECT_TRUE(!under ||
                (!under->Get<platform::SpriteButton>() && !under->Get<platform::CanvasButton>()))
        << under->name;
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->unlockLevel1, 2);
}

}  // namespace
