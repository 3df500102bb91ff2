// The order a search for the nearest place with room goes in.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <vector>

#include "keymap/Nearest.h"

namespace {

TEST(OffsetsByDistance, NearestFirstAndEqualDistancesInReadingOrder) {
    EXPECT_EQ(keymap::offsetsByDistance(0), (std::vector<QPoint>{{0, 0}}));
    // clang-format off
    EXPECT_EQ(keymap::offsetsByDistance(1), (std::vector<QPoint>{
        {0, 0},
        {0, -1}, {-1, 0}, {1, 0}, {0, 1},   // 1
        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, // the square root of 2
    }));
    // clang-format on
}

TEST(OffsetsByDistance, EveryOffsetWithinReachOnce) {
    const std::vector<QPoint> all = keymap::offsetsByDistance(3);
    ASSERT_EQ(all.size(), 49u);
    // (3, 0) and (0, 3) are nearer than (2, 3), which is as near as (3, 2) and comes after (-3, 2).
    const auto at = [&](QPoint p) { return std::find(all.begin(), all.end(), p) - all.begin(); };
    EXPECT_LT(at({3, 0}), at({2, 3}));
    EXPECT_LT(at({0, -3}), at({2, 3}));
    EXPECT_LT(at({-3, 2}), at({3, 2}));
    EXPECT_LT(at({3, 2}), at({2, 3}));
    EXPECT_EQ(all.back(), QPoint(3, 3));
}

} // namespace
