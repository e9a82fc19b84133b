#pragma once

#include "core/game_save_data.hpp"

// How far a child has come, to choose which of two records to keep when only one can be.
namespace progress {

// True when a holds more of a child's play than b: more categories open, then more levels,
// then more stars, then more finished levels in all, then more coins, bags and lollipops.
bool HoldsMore(const GameSaveData& a, const GameSaveData& b);

// True when the record is what a new game starts with: nothing played yet.
bool IsFreshStart(const GameSaveData& record);

}  // namespace progress
