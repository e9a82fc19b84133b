/*
 * Prepares the category menu: sets the time scale to 1, loads the progress once, then enables or
 * locks the buttons. The load has to come before the locking, which reads the save data.
 */
#include "menus/main_lock.hpp"

#include <cstddef>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"

void MainLock::Start() {
    engine().SetTimeScale(1);
    GameManager& game = GameManager::Instance();
    if (!game.gameDataInit) {
        game.gameDataInit = true;
        GameDataHelper::LoadProgress();
    }
    LockCategoryButtons();
}

void MainLock::LockCategoryButtons() {
    const long open = GameSaveData::Instance->LockMainButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With LockMainButtons at 2, buttons 0 and 1 are playable.
        const bool playable = static_cast<long>(i) < open;
        switches::SetComponentEnabled<platform::CanvasButton>(buttons[i], playable);
        if (i < unbuttons.size()) switches::SetShown(unbuttons[i], !playable);
    }
}
