/*
 * Applies the saved progress to the level buttons. Start loads the progress once, guarded by a
 * flag in GameManager. InitLevelsLock picks the list, unlock count and stars of the open category
 * and passes them to CheckGainedStars, while MarkLevel walks all three lists. GameManager's
 * currentLevel holds the category here, not a level, and InitLevelsLock needs
 * GameSaveData::Instance to be set.
 */
#include "menus/level_selection.hpp"

#include <algorithm>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"

void LevelSelection::Start() {
    GameManager& game = GameManager::Instance();
    if (game.gameDataInit2) return;
    game.gameDataInit2 = true;
    GameDataHelper::LoadProgress();
}

void LevelSelection::InitLevelsLock() {
    const GameSaveData& save = *GameSaveData::Instance;
    switch (GameManager::Instance().currentLevel) {
        case 1:
            CheckGainedStars(levelStarsUnlockOne, save.unlockLevel1, save.saveStarsValue1);
            break;
        case 2:
            CheckGainedStars(levelStarsUnlockTwo, save.unlockLevel2, save.saveStarsValue2);
            break;
        case 3:
            CheckGainedStars(levelStarsUnlockThree, save.unlockLevel3, save.saveStarsValue3);
            break;
        default:
            break;
    }
}

void LevelSelection::CheckGainedStars(std::vector<LevelData>& levelDataList,
                                      std::int32_t levelUnlockData,
                                      const std::vector<std::int32_t>& listValues) {
    constexpr std::int32_t kLevels = 10;
    for (std::int32_t i = 0; i < kLevels && i < static_cast<std::int32_t>(levelDataList.size());
         ++i) {
        LevelData& level = levelDataList[i];
        // An unlock count of 3 opens indices 0 to 2, which are levels 1 to 3; 0 locks them all.
        const bool open = i < levelUnlockData;
        if (level.levelButtons) level.levelButtons->SetEnabled(open);
        switches::SetShown(level.lockSprites, !open);
        // A level without a record has no stars, and saved values outside 0 to 3 are pulled into
        // that range so that they still pick a badge.
        const std::int32_t stars =
            i < static_cast<std::int32_t>(listValues.size()) ? std::clamp(listValues[i], 0, 3) : 0;
        // The badge's index is its star count: 2 stars show the third badge and hide the others.
        for (std::size_t badge = 0; badge < level.starsList.size(); ++badge)
            switches::SetShown(level.starsList[badge], static_cast<std::int32_t>(badge) == stars);
    }
}

platform::GameObject* LevelSelection::MarkLevel(std::int32_t level) {
    platform::GameObject* marked = nullptr;
    const std::int32_t open = GameManager::Instance().currentLevel;
    std::vector<LevelData>* lists[] = {&levelStarsUnlockOne, &levelStarsUnlockTwo,
                                       &levelStarsUnlockThree};
    for (std::int32_t category = 1; category <= 3; ++category) {
        std::vector<LevelData>& list = *lists[category - 1];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].levelButtons) continue;
            platform::GameObject& button = list[i].levelButtons->gameObject();
            const bool mark = category == open && static_cast<std::int32_t>(i) + 1 == level;
            // Called for unmarked buttons too, which stops a pulse left from an earlier call, also
            // in the other categories.
            switches::SetAnimationPlaying(button.ref(), mark);
            if (mark) marked = &button;
        }
    }
    return marked;
}
