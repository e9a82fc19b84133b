/*
 * Ranks records by packing each into a tuple, where a later entry counts only when all earlier
 * ones tie.
 */
#include "core/progress_amount.hpp"

#include <cstdint>
#include <numeric>
#include <tuple>

namespace progress {
namespace {

std::int64_t Sum(const std::vector<std::int32_t>& values) {
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

auto Amount(const GameSaveData& r) {
    // Widening the first operand makes each sum 64-bit, so coins near the 32-bit maximum cannot
    // overflow it.
    return std::make_tuple(std::int64_t{r.LockMainButtons},
                           std::int64_t{r.unlockLevel1} + r.unlockLevel2 + r.unlockLevel3,
                           Sum(r.saveStarsValue1) + Sum(r.saveStarsValue2) + Sum(r.saveStarsValue3),
                           std::int64_t{r.unlockLevel},
                           std::int64_t{r.UserValue} + r.UserBags + r.userLolipops);
}

}  // namespace

bool HoldsMore(const GameSaveData& a, const GameSaveData& b) {
    return Amount(a) > Amount(b);
}

bool IsFreshStart(const GameSaveData& record) {
    // Compares removeAds and star list lengths too; 99 coins instead of 100 already gives false.
    return record == GameSaveData{};
}

}  // namespace progress
