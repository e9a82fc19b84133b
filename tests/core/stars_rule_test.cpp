#include "core/stars_rule.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Three stars for at most one slip in two customers, two for at most two slips a customer, one
// otherwise. A count below zero is no slip, and a level always has at least one customer.
TEST(StarsRule, CountsSlipsAgainstTheCustomersOfTheLevel) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t slips, customers, stars;
    } cases[] = {
        {0, 1, 3},
        {1, 2, 3},
        {1, 1, 2},
        {2, 1, 2},
        {3, 1, 1},
        {2, 4, 3},
        {3, 4, 2},
        {8, 4, 2},
        {9, 4, 1},
        {-3, 2, 3},
        {0, 0, 3},
        {1, 0, 2},
        {2, 0, 2},
        {3, 0, 1},
        {1, -5, 2},
        {kMax, 1, 1},
        {kMax / 2 + 1, kMax, 2},
        {kMax / 2, kMax, 3},
        {kMax, kMax, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StarsForSlips(c.slips, c.customers), c.stars)
            << c.slips << " slips, " << c.customers << " customers";
}

}  // namespace
