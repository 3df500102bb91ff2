// The scanline fill of the key map: which pixels an outline gives its label to.
#include <gtest/gtest.h>

#include <QPointF>
#include <string>
#include <vector>

#include "keymap/LabelRaster.h"
#include "tests/keymap/Rasters.h"

using keymap::LabelRaster;
using keymap::Outline;
using rasters::picture;
using rasters::rasterOf;

namespace {

Outline rectangle(int label, double x0, double y0, double x1, double y1) {
    return {label, {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}};
}

// clang-format off
TEST(Fill, ThePixelsWhoseCentresLieInside) {
    LabelRaster r(6, 4);
    // Centres at x + 0.5: 1.5, 2.5 and 3.5 lie in [1, 4); 0.5 and 4.5 do not. A centre on
    // the left or upper edge is inside, one on the right or lower edge is not.
    r.fill(rectangle(1, 1, 1, 4, 3), 1, 1);
    r.fill(rectangle(2, 4.5, 0, 5.5, 2.5), 1, 1);
    EXPECT_EQ(picture(r), (std::vector<std::string>{"....2.",
                                                    ".1112.",
                                                    ".111..",
                                                    "......"}));
}

TEST(Fill, ScalesEachPointFirst) {
    LabelRaster r(8, 4);
    r.fill(rectangle(1, 1, 1, 4, 3), 2, 0.5);
    // (2, 0.5) to (8, 1.5): the centres of row 0 lie on its upper edge, those of row 1 on its lower one.
    EXPECT_EQ(picture(r), (std::vector<std::string>{"..111111",
                                                    "........",
                                                    "........",
                                                    "........"}));
}

TEST(Fill, RingsFillTogetherEvenOdd) {
    LabelRaster r(6, 6);
    Outline lake = rectangle(3, 0, 0, 6, 6);
    lake.rings.push_back(rectangle(3, 2, 2, 4, 4).rings[0]);
    r.fill(lake, 1, 1);
    EXPECT_EQ(picture(r), (std::vector<std::string>{"333333",
                                                    "333333",
                                                    "33..33",
                                                    "33..33",
                                                    "333333",
                                                    "333333"}));
}

TEST(Fill, WhatLiesOutsideThePictureIsLeftOut) {
    LabelRaster r(3, 2);
    r.fill(rectangle(4, -5, -5, 2, 1), 1, 1);
    r.fill(rectangle(5, 2, 1, 50, 50), 1, 1);
    EXPECT_EQ(picture(r), (std::vector<std::string>{"44.",
                                                    "..5"}));
}
// clang-format on

// Two outlines that share a slanted edge: every pixel centre on either side goes
// to exactly one of them, and none is left out.
TEST(Fill, AnEdgeTwoOutlinesShareGivesEachPixelToOne) {
    const Outline left{1, {{{0, 0}, {3.3, 0}, {1.7, 7}, {0, 7}}}};
    const Outline right{2, {{{3.3, 0}, {9, 0}, {9, 7}, {1.7, 7}}}};
    LabelRaster a(9, 7), b(9, 7);
    a.fill(left, 1, 1);
    b.fill(right, 1, 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ((a.label(x, y) == 1) + (b.label(x, y) == 2), 1) << x << ", " << y;
}

struct LineCase {
    const char* name;
    std::vector<std::string> in;
    std::vector<QPointF> points;
    int label;
    double sx, sy;
    std::vector<std::string> want;
};

// clang-format off
TEST(DrawLine, GivesTheBackgroundPixelsItCrossesJoinedAtTheirSides) {
    const LineCase cases[] = {
        {"a slanted line: every pixel it passes through, each next to the one before",
         {"......",
          "......",
          "......",
          "......"},
         {{0.5, 0.5}, {5.5, 3.2}}, 1, 1, 1,
         {"11....",
          ".111..",
          "...111",
          ".....1"}},
        {"a unit's pixels keep their label and the line goes on past them",
         {"..2...",
          "..2..."},
         {{0.5, 1.5}, {5.5, 1.5}}, 1, 1, 1,
         {"..2...",
          "112111"}},
        {"each point is scaled first",
         {"......",
          "......",
          "......"},
         {{0.25, 0.25}, {1.25, 0.25}}, 1, 4, 4,
         {"......",
          ".11111",
          "......"}},
        {"a line of two segments turns at the point between them",
         {"....",
          "....",
          "...."},
         {{0.5, 0.5}, {3.5, 0.5}, {3.5, 2.5}}, 1, 1, 1,
         {"1111",
          "...1",
          "...1"}},
        {"what lies outside the picture is left out",
         {"...",
          "..."},
         {{-2.5, 0.5}, {2.5, 0.5}}, 1, 1, 1,
         {"111",
          "..."}},
        {"from land to land across water, it parts the water in two",
         {"3....3",
          "3....3",
          "3....3"},
         {{0.5, 2.5}, {5.5, 0.5}}, 3, 1, 1,
         {"3...33",
          "333333",
          "33...3"}},
    };
    for (const LineCase& c : cases) {
        LabelRaster r = rasterOf(c.in);
        r.drawLine(c.points, c.label, c.sx, c.sy);
        EXPECT_EQ(picture(r), c.want) << c.name;
    }
}
// clang-format on

} // namespace
