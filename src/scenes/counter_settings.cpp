#include "scenes/counter_settings.hpp"

// One to three goods: at most 27, so the customer always pays with notes of 10.
CounterSettings CashierCounterSettings() {
    CounterSettings s;
    s.minOrder = 1;
    s.maxOrder = 3;
    s.goods = {"apple",  "banana", "milk_carton", "bread",        "cheese",
               "carrot", "tomato", "egg_box",     "juice_bottle", "strawberry"};
    s.backgroundTint = {255, 255, 255, 255};
    return s;
}

// Six to ten goods: sums reach 90, and a total above 50 is paid with notes of 20 (roughly one
// customer in six, more often with ten goods).
CounterSettings Category3Settings() {
    CounterSettings s;
    s.minOrder = 6;
    s.maxOrder = 10;
    s.goods = {"teddy_bear", "ball", "toy_car",   "book",      "pizza",
               "ice_cream",  "cake", "pineapple", "honey_jar", "watermelon_slice"};
    s.backgroundTint = {255, 214, 232, 255};
    return s;
}
