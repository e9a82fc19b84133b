#pragma once

#include <string>
#include <vector>

#include "platform/sprite.hpp"

// What makes one counter scene differ from another: how many goods a customer brings, which
// goods they are and the colour of the shop behind the till.
struct CounterSettings {
    int minOrder = 1;
    int maxOrder = 1;
    // Pictures under "goods/", one goods template each.
    std::vector<std::string> goods;
    // Laid over the shop's background picture.
    platform::Color backgroundTint;
};

// Category 1: a few goods per customer, totals up to a few tens, paid with notes of 10.
CounterSettings CashierCounterSettings();
// Category 3: long shopping lists, totals above 50 that are paid with notes of 20.
CounterSettings Category3Settings();
