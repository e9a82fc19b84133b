#pragma once

#include "app/bot/till_bot.hpp"

// The bot's rules for the menus: Play on "Menu", and on "SelectMenuType" the highest open level
// of the highest open category, so that it plays on level after level as a child would.
void AddMenuRules(TillBot& bot);
