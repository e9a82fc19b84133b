#pragma once

#include <cstdint>
#include <vector>

#include "menus/level_data.hpp"
#include "platform/script.hpp"

// Opens the first unlocked levels of the open category and locks the rest.
class LevelSelection : public platform::Cloneable<LevelSelection, platform::Script> {
public:
    // Ten records each, levels 1 to 10, for categories 1, 2 and 3.
    std::vector<LevelData> levelStarsUnlockOne;
    std::vector<LevelData> levelStarsUnlockTwo;
    std::vector<LevelData> levelStarsUnlockThree;

    void Start() override;
    // Locks the level buttons of the category in GameManager's currentLevel.
    void InitLevelsLock();
    // Level i + 1 is open while i is below levelUnlockData; listValues is not used.
    void CheckGainedStars(std::vector<LevelData>& levelDataList, std::int32_t levelUnlockData,
                          const std::vector<std::int32_t>& listValues);

    const char* TypeName() const override { return "LevelSelection"; }
};
