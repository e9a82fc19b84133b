#pragma once

#include <cstdint>
#include <vector>

#include "menus/level_data.hpp"
#include "platform/script.hpp"

// Opens the first unlocked levels of the open category and locks the rest, shows each level's
// saved stars on its badge, and marks the level to play next.
class LevelSelection : public platform::Cloneable<LevelSelection, platform::Script> {
public:
    // Ten records each, levels 1 to 10, for categories 1, 2 and 3.
    std::vector<LevelData> levelStarsUnlockOne;
    std::vector<LevelData> levelStarsUnlockTwo;
    std::vector<LevelData> levelStarsUnlockThree;

    void Start() override;
    // Locks the level buttons of the category in GameManager's currentLevel.
    void InitLevelsLock();
    // Level i + 1 is open while i is below levelUnlockData; its badge shows listValues[i] stars
    // (the record's starsList holds the badges of none, one, two and three stars).
    void CheckGainedStars(std::vector<LevelData>& levelDataList, std::int32_t levelUnlockData,
                          const std::vector<std::int32_t>& listValues);
    // Pulses the button of that level (1 to 10) in the open category's list, and no other;
    // returns the button's object, or null.
    platform::GameObject* MarkLevel(std::int32_t level);

    const char* TypeName() const override { return "LevelSelection"; }
};
