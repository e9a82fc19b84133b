#pragma once

#include <functional>

#include "app/bot/till_bot.hpp"
#include "support/game_driver.hpp"

// Lets the game's bot make the right moves until a moment of play comes, then takes its hand
// off the screen so the test can play that moment itself.
//
//   BotPlay play(game);
//   ASSERT_TRUE(play.Until([&] { return game.IsShown("TapOnCustomer"); }, 60));
//   game.Tap("keydot");        // the test's own move
//   ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 120));
class BotPlay {
public:
    explicit BotPlay(GameDriver& game);

    // Runs with the bot playing until done() holds while its finger is off the screen; a move
    // it had planned is dropped, and the bot waits.
    // False when maxSeconds of play pass first.
    bool Until(const std::function<bool()>& done, double maxSeconds);
    TillBot& bot();

private:
    GameDriver& game_;
    // Put on the game at the first move, once a scene is loaded.
    TillBot* bot_ = nullptr;
};
