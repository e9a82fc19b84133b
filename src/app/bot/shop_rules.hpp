#pragma once

#include <vector>

#include "app/bot/looked_up_name.hpp"
#include "app/bot/till_bot.hpp"

// The bot's rules for the shop of "Category2", tried before the counter's: start shopping from
// the target window, tap a wanted good that is on the screen, or else walk towards the next one
// by holding an arrow. The counter's rules take over once the shop hands over to the till.
void AddShopRules(TillBot& bot);
// Every object name and tag the shop rules look for, all in "Category2".
std::vector<LookedUpName> ShopRuleNames();
