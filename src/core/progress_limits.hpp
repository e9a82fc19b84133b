#pragma once

#include <cstdint>

#include "core/game_save_data.hpp"

// The range each progress value can take in play, and arithmetic that stays inside the 32-bit
// range. A save file can hold any 32-bit number (a damaged one, or one written by hand); the
// game brings each value into its range when it loads, and every sum on progress saturates, so
// no count ever wraps around to a negative number.
namespace progress {

// a + b, held at the ends of the 32-bit range instead of wrapping around.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// Brings every value of a record read from a file into its range: the unlock counts from 1 to
// one past the last level (category), the categories from 1 to one past the last, coins, bags
// and lollipops from 0 up, stars from 0 to 3. Values the game itself writes are left as they are.
void ClampToPlayableRange(GameSaveData& record);

}  // namespace progress
