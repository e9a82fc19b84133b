#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The player's progress: unlocked categories and levels, coins, bags, lollipops and stars.
// The scripts change the current record in memory; GameDataHelper writes it to the save file
// and reads it back. Fields are in the order they take in the save file.
class GameSaveData {
public:
    // Every category has ten levels; entry i of a star list belongs to level i + 1.
    static constexpr std::size_t kLevelsPerCategory = 10;

    // The current record. A load replaces it with a new record object, so a script that wants
    // the loaded values reads it again through Instance rather than keeping the old pointer.
    static std::shared_ptr<GameSaveData> Instance;

    bool removeAds = false;
    std::int32_t unlockLevel = 1;
    std::int32_t unlockLevel1 = 1;
    std::int32_t unlockLevel2 = 1;
    std::int32_t unlockLevel3 = 1;
    std::int32_t LockMainButtons = 1;
    std::int32_t UserValue = 100;
    std::int32_t UserBags = 0;
    std::int32_t userLolipops = 0;
    std::vector<std::int32_t> saveStarsValue1 = std::vector<std::int32_t>(kLevelsPerCategory, 0);
    std::vector<std::int32_t> saveStarsValue2 = std::vector<std::int32_t>(kLevelsPerCategory, 0);
    std::vector<std::int32_t> saveStarsValue3 = std::vector<std::int32_t>(kLevelsPerCategory, 0);

    bool operator==(const GameSaveData&) const = default;
};
