// The units counted on the bars, without a window: heights, exact sums,
// the count, the selected flags and the rule of the 26th unit.
#include <gtest/gtest.h>

#include <array>
#include <vector>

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

// The running sums are exact where single precision is not: above 2^24 a float
// holds only every second integer, then every fourth. Expected sums by hand.
TEST(Selection, SumsAreExactAboveWhatSinglePrecisionHolds) {
    struct Case {
        std::vector<std::array<double, 3>> figures; // population, area, PIB in R$ mil
        std::array<double, 3> want;
    };
    const Case cases[] = {
        {{{20539989, 586513.983, 857593214}}, {20539989, 586513.983, 857593214}},
        {{{20539989, 1, 1}, {44411238, 1, 1}}, {64951227, 2, 2}},
        {{{16777216, 0.5, 1234}, {1, 0.25, 0.567}}, {16777217, 0.75, 1234.567}},
        // The Part's own example: a sum of 41 262 199 people.
        {{{20539989, 0, 0}, {20722210, 0, 0}}, {41262199, 0, 0}},
        {{{44411238, 0, 2719751231}, {16055174, 0, 949300770}}, {60466412, 0, 3669052001}},
    };
    const auto t = totals(1e9f, 1e9f, 1e9f);
    for (const Case& c : cases) {
        Selection s;
        int slot = 1;
        for (const auto& f : c.figures)
            s.add(slot++, f, t, true);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(s.running().sums[i], c.want[i]) << i;
        EXPECT_EQ(s.running().sums[kPop], c.want[kPop]); // whole counts: to the unit
    }
}

TEST(Selection, OutsideSumModeEveryUnitStartsAgain) {
    Selection s;
    const auto t = totals(100, 200, 300);
    EXPECT_TRUE(s.add(3, {10, 20, 30}, t, false));
    EXPECT_EQ(s.count(), 1);
    EXPECT_FALSE(s.selected(3));
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{20, 20, 20}));
    EXPECT_EQ(s.running().sums, (std::array<double, 3>{10, 20, 30}));
    EXPECT_TRUE(s.add(4, {50, 50, 50}, t, false));
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(s.running().heights, (std::array<int, 3>{100, 50, 34})); // 100.5 -> 100, 50.25, 33.5 -> 34
    EXPECT_EQ(s.running().sums, (std::array<double, 3>{50, 50, 50}));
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
    EXPECT_EQ(s.running().sums, (std::array<double, 3>{20, 40, 60}));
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
