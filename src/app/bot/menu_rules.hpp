#pragma once

#include <vector>

#include "app/bot/looked_up_name.hpp"
#include "app/bot/till_bot.hpp"

// The bot's rules for the menus: Play on "Menu", and on "SelectMenuType" the highest open level
// of the highest open category, so that it plays on level after level as a child would.
void AddMenuRules(TillBot& bot);
// Every object name the menu rules look for: Play on "Menu", the rest on "SelectMenuType".
std::vector<LookedUpName> MenuRuleNames();
