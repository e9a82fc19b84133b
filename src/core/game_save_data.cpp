/*
 * Builds the default record during static initialisation, so Instance starts non-null.
 */
#include "core/game_save_data.hpp"

std::shared_ptr<GameSaveData> GameSaveData::Instance = std::make_shared<GameSaveData>();
