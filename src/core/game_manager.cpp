/*
 * Creates the shared state record on first use and gives access to its category flags and
 * per-level counts. ChooseCategory sets the flags that StoreLevelOfFlaggedCategories reads, so the
 * category has to be chosen before a level is stored.
 */
#include "core/game_manager.hpp"

#include <iterator>

// Constant-initialised, so a script may use the record even while other statics are being set up.
std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

// A category outside 1 to 3 clears all three flags, and a level stored after that goes nowhere.
void GameManager::ChooseCategory(std::int32_t category) {
    currentLevel = category;
    lev1 = category == 1;
    lev2 = category == 2;
    lev3 = category == 3;
}

void GameManager::StoreLevelOfFlaggedCategories(std::int32_t level) {
    if (lev1) currentforlevel1 = level;
    if (lev2) currentforlevel2 = level;
    if (lev3) currentforlevel3 = level;
}

std::int32_t* GameManager::CustomersInLevel(int level) {
    static constexpr std::int32_t GameManager::*kPerLevel[] = {
        &GameManager::CustomerINLevel1, &GameManager::CustomerINLevel2,
        &GameManager::CustomerINLevel3, &GameManager::CustomerINLevel4,
        &GameManager::CustomerINLevel5, &GameManager::CustomerINLevel6,
        &GameManager::CustomerINLevel7, &GameManager::CustomerINLevel8,
        &GameManager::CustomerINLevel9, &GameManager::CustomerINLevel10,
    };
    // Level 1 is entry 0 and level 10 entry 9; 0 or 11 gives nullptr, so callers test the result.
    if (level < 1 || level > static_cast<int>(std::size(kPerLevel))) return nullptr;
    return &(this->*kPerLevel[level - 1]);
}
