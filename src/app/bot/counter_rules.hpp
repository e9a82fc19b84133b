#pragma once

#include <vector>

#include "app/bot/looked_up_name.hpp"
#include "app/bot/till_bot.hpp"

// The bot's rules for a counter scene, from the target window to the win dialog, in the order
// they are tried: dialogs first, then the till from the last step of a customer back to the
// first, so that a step that is done is never repeated while the next one waits.
std::vector<TillBot::Rule> CounterRules();
// Every object name and tag the counter rules look for; each is in every counter scene.
std::vector<LookedUpName> CounterRuleNames();
