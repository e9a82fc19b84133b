#include "core/game_manager.hpp"

// Constant-initialised, so a script may use the record even while other statics are being set up.
std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}
