/*
 * Holds numbers inside fixed ranges, after a sum or across a whole record. Nothing is rejected: a
 * value out of range becomes the nearest end of it.
 */
#include "core/progress_limits.hpp"

#include <algorithm>
#include <limits>

namespace progress {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kCategories = 3;
constexpr std::int32_t kMostStars = 3;
// Finishing the last level (category) raises its count once more, one past the end.
constexpr std::int32_t kMostUnlockedLevel =
    static_cast<std::int32_t>(GameSaveData::kLevelsPerCategory) + 1;
// Three categories give 4 here, as ten levels give 11 above.
constexpr std::int32_t kMostUnlockedCategory = kCategories + 1;

void Clamp(std::int32_t& value, std::int32_t low, std::int32_t high) {
    value = std::clamp(value, low, high);
}

}  // namespace

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Summed in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 is 2147483648
    // here and is then held at 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, kMin, kMax));
}

void ClampToPlayableRange(GameSaveData& record) {
    Clamp(record.unlockLevel, 1, kMax);
    Clamp(record.unlockLevel1, 1, kMostUnlockedLevel);
    Clamp(record.unlockLevel2, 1, kMostUnlockedLevel);
    Clamp(record.unlockLevel3, 1, kMostUnlockedLevel);
    Clamp(record.LockMainButtons, 1, kMostUnlockedCategory);
    Clamp(record.UserValue, 0, kMax);
    Clamp(record.UserBags, 0, kMax);
    Clamp(record.userLolipops, 0, kMax);
    // Entries past the tenth are clamped too; the length of a list stays as it is.
    for (auto* stars : {&record.saveStarsValue1, &record.saveStarsValue2, &record.saveStarsValue3})
        for (std::int32_t& star : *stars) Clamp(star, 0, kMostStars);
}

}  // namespace progress
