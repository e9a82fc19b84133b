#pragma once

#include <cstdint>
#include <string>

// A counter scene started straight from the command line (--scene CashierCounter, Category2 or
// Category3) is set up as if its category and that level had been chosen in the selection, so
// its result is saved under that category. Other scenes are left alone. The level is kept
// within 1 to 10.
void SetUpDirectStart(const std::string& scene, std::int32_t level);
