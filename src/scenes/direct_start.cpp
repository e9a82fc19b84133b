/*
 * Writes the ten customer counts, the category and the level into GameManager and SelectionScene
 * for a counter scene.
 */
#include "scenes/direct_start.hpp"

#include <algorithm>

#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "parents/game_settings.hpp"

void SetUpDirectStart(const std::string& scene, std::int32_t level) {
    const std::int32_t category = SelectionScene::CategoryOfScene(scene);
    // Category 0 stands for a scene outside the counters; nothing has been written yet.
    if (category == 0) return;
    GameManager& game = GameManager::Instance();
    const std::int32_t customers[] = {
        GameSettings::CustomerLevel1,  GameSettings::CustomerLevel2, GameSettings::CustomerLevel3,
        GameSettings::CustomerLevel4,  GameSettings::CustomerLevel5, GameSettings::CustomerLevel6,
        GameSettings::CustomerLevel7,  GameSettings::CustomerLevel8, GameSettings::CustomerLevel9,
        GameSettings::CustomerLevel10,
    };
    // Levels count from 1, the array from 0: level 4 takes customers[3].
    for (int n = 1; n <= 10; ++n) *game.CustomersInLevel(n) = customers[n - 1];
    game.ChooseCategory(category);
    game.CountCustomers = 0;
    game.totalCustomer = 0;
    SelectionScene::LevelNo = std::clamp(level, 1, 10);
}
