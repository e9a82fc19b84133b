#include "app/backends/touch_ids.hpp"

#include <gtest/gtest.h>

// The window's fingers, whatever ids the platform gives them, become small touch numbers for as
// long as they are down; a number is free again when its finger lifts.

namespace {

TEST(TouchIds, FingersGetTheFirstFreeNumberFromOneAndKeepItUntilTheyLift) {
    backends::TouchIds ids;
    constexpr std::int64_t kThumb = 90001, kIndex = 7, kMiddle = -3;
    EXPECT_EQ(ids.Down(kThumb), 1);
    EXPECT_EQ(ids.Down(kIndex), 2);
    EXPECT_EQ(ids.Down(kIndex), 2) << "a second down of the same finger keeps its number";
    EXPECT_EQ(ids.Of(kThumb), 1);
    EXPECT_EQ(ids.Up(kThumb), 1);
    EXPECT_EQ(ids.Of(kThumb), -1);
    EXPECT_EQ(ids.Up(kThumb), -1) << "a lift of a finger not down is no touch";
    EXPECT_EQ(ids.Down(kMiddle), 1) << "the thumb's number is free again";
    EXPECT_EQ(ids.Of(kIndex), 2);
}

}  // namespace
