// The units counted on the bars, without a window: heights, single-precision sums,
// the count, the selected flags and the rule of the 26th unit.
#include <gtest/gtest.h>

#include "map/Bars.h"
#include "map/Selection.h"

namespace {

using map::Selection;
using map::bars::kArea;
using map::bars::kPib;
using map::bars::kPop;

map::bars::Totals totals(float pop, float area, float pib) {
    map::bars::Totals t;
    t.v = {pop, area, pib};
    return t;
}

TEST(Grow, AddsTheRoundedShareAndStaysWithinTheBar) {
    struct Case {
        int height;
        double figure;
        float total;
        int want;
    };
    const Case cases[] = {
        {0, 10, 100, 20},    // 20.1
        {0, 2.5, 201, 2},    // 2.5: halves to even
        {0, 3.5, 201, 4},    // 3.5: halves to even
        {190, 10, 100, 201}, // past the top: full
        {0, 1e12, 1, 201},   // far past the top, beyond what an int holds
        {0, 10, 0, 0},       // no total: nothing added
        {5, 10, -100, 5},    // a total below zero adds nothing either
        {5, -100, 100, 0},   // a negative share stops at the bottom
        {0, -1e12, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::bars::grow(c.height, c.figure, c.total), c.want)
            << c.height << " + " << c.figure << " / " << c.total;
}

// Single precision holds integers exactly up to 2^24; above, every second one, then
// every fourth. Each sum is the exact sum rounded once, ties to even.
TEST(AddToSum, RoundsTheExactSumOnce) {
    struct Case {
        float sum;
        double figure;
        float want;
    };
    const Case cases[] = {
        {0.0f, 20539989, 20539988.0f},        // a tie, to the even neighbour
        {20539988.0f, 44411238, 64951224.0f}, // not 64 951 228, as rounding 44 411 238 first gives
        {16777216.0f, 1, 16777216.0f},        // a tie, to even
        {16777216.0f, 1.25, 16777218.0f},     // above the tie
        {1234.0f, 0.567, 1234.567f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map::bars::addToSum(c.sum, c.figure), c.want) << c.sum << " + " << c.figure;
}

TEST(Selection, OutsideSumModeEveryUnitStartsAgain) {
    Selection s;
    const auto t = totals(100, 200, 300);
    EXPECT_TRUE(s.add(3, {10, 20, 30}, t, false));
    EXPECT_EQ(s.count(), 1);
    EXPECT_FALSE(s.selected(3));
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{20, 20, 20}));
    EXPECT_EQ(s.running().sums, (std::array<float, 3>{10, 20, 30}));
    EXPECT_TRUE(s.add(4, {50, 50, 50}, t, false));
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{100, 50, 34})); // 100.5 -> 100, 50.25, 33.5 -> 34
    EXPECT_EQ(s.running().sums, (std::array<float, 3>{50, 50, 50}));
}

TEST(Selection, InSumModeUnitsAddUpOnce) {
    Selection s;
    const auto t = totals(100, 200, 300);
    EXPECT_TRUE(s.add(3, {10, 20, 30}, t, true));
    EXPECT_TRUE(s.add(4, {10, 20, 30}, t, true));
    EXPECT_FALSE(s.add(3, {10, 20, 30}, t, true)) << "already counted";
    EXPECT_EQ(s.count(), 2);
    EXPECT_TRUE(s.selected(3) && s.selected(4));
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{40, 40, 40}));
    EXPECT_EQ(s.running().sums, (std::array<float, 3>{20, 40, 60}));
    s.unselect(3);
    EXPECT_FALSE(s.selected(3));
    s.reset();
    EXPECT_EQ(s.count(), 0);
    EXPECT_FALSE(s.selected(4));
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{0, 0, 0}));
}

TEST(Selection, The26thUnitShowsPopulationAndPibFullButKeepsTheHeights) {
    Selection s;
    const auto t = totals(27, 27, 27); // each unit 7 pixels (7.44)
    for (int slot = 1; slot <= 25; ++slot)
        s.add(slot, {1, 1, 1}, t, true);
    EXPECT_EQ(s.shownHeight(kPop), 175);
    s.add(26, {1, 1, 1}, t, true);
    EXPECT_EQ(s.shownHeight(kPop), 201);
    EXPECT_EQ(s.shownHeight(kPib), 201);
    EXPECT_EQ(s.shownHeight(kArea), 182);
    EXPECT_EQ(s.running().heights[kPop], 182);
    s.add(27, {1, 1, 1}, t, true);
    for (int i : {kPop, kArea, kPib})
        EXPECT_EQ(s.shownHeight(i), 189) << i;
    // Outside sum mode the 26-unit rule never applies.
    Selection one;
    one.setCount(25);
    one.add(1, {1, 1, 1}, t, false);
    EXPECT_EQ(one.shownHeight(kPop), 7);
}

} // namespace
