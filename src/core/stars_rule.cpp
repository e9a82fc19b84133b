#include "core/stars_rule.hpp"

#include <algorithm>

std::int32_t StarsForSlips(std::int32_t slips, std::int32_t customers) {
    // In 64 bits, so that no count from a long level can overflow the comparison.
    const std::int64_t s = std::max<std::int32_t>(slips, 0);
    const std::int64_t c = std::max<std::int32_t>(customers, 1);
    if (2 * s <= c) return 3;
    if (s <= 2 * c) return 2;
    return 1;
}
