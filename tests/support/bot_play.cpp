/*
 * Switches the bot on for a bounded run of frames and off again, whether or not the moment came.
 */
#include "support/bot_play.hpp"

BotPlay::BotPlay(GameDriver& game) : game_(game) {}

TillBot& BotPlay::bot() {
    if (!bot_) bot_ = &TillBot::Attach(game_.engine());
    return *bot_;
}

bool BotPlay::Until(const std::function<bool()>& done, double maxSeconds) {
    TillBot& hand = bot();
    hand.SetEnabled(true);
    const bool reached = game_.RunUntil(
        [&] {
            // A touch in progress is finished first, even if done() already holds.
            if (hand.touching() || !done()) return false;
            hand.ForgetPlan();
            return true;
        },
        maxSeconds);
    hand.SetEnabled(false);
    return reached;
}
