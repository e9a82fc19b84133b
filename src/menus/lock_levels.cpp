/*
 * Loads the saved progress on the first Start and skips it while gameDataInit1 is set.
 */
#include "menus/lock_levels.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"

void LockLevels::Start() {
    GameManager& game = GameManager::Instance();
    if (game.gameDataInit1) return;
    game.gameDataInit1 = true;
    GameDataHelper::LoadProgress();
}
