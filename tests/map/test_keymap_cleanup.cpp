// The clean-up of filled outlines into a key map, on small hand-drawn rasters:
// '.' background, a digit a unit's label; in the expected pictures '#' a border
// pixel (whatever lies beneath it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/KeyMapCleanup.h"
#include "map/KeyMapRaster.h"

using map::unitmap::LabelRaster;

namespace {

// Width comes from the first row, so all rows must be that long. Each character is one
// single-digit label, and '.' becomes label 0, the background.
LabelRaster rasterOf(const std::vector<std::string>& rows) {
    LabelRaster r(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            r.setLabel(
                x, y,
                rows[std::size_t(y)][std::size_t(x)] == '.' ? 0 : rows[std::size_t(y)][std::size_t(x)] - '0');
    return r;
}

// A border pixel prints '#' whatever its label, so the expected pictures say nothing of the labels
// under lines.
std::vector<std::string> picture(const LabelRaster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.height(); ++y) {
        std::string row;
        for (int x = 0; x < r.width(); ++x)
            row += r.border(x, y) ? '#' : r.label(x, y) == 0 ? '.' : char('0' + r.label(x, y));
        rows.push_back(row);
    }
    return rows;
}

struct Case {
    const char* name;
    std::vector<std::string> in, want;
};

// clang-format off
TEST(SettleBorders, SliversAndSpecksGoToTheirNeighbourLakesStay) {
    const Case cases[] = {
        {"a sliver one pixel wide the lines would swallow goes to the unit around it",
         {"1111111",
          "1112111",
          "1112111",
          "1112111",
          "1111111"},
         {"1111111",
          "1111111",
          "1111111",
          "1111111",
          "1111111"}},
        {"a unit two pixels wide: the lines on its right and below leave it one pixel, "
         "and the corner they would swallow goes to the unit around it",
         {"111111",
          "112211",
          "112211",
          "111111"},
         {"11##11",
          "1#2#11",
          "1##111",
          "111111"}},
        {"a speck of background inside a unit goes to the unit",
         {"111111",
          "11..11",
          "11..11",
          "111111"},
         {"111111",
          "111111",
          "111111",
          "111111"}},
        {"a lake whose inside (16 pixels) is larger than a speck (4) stays, ringed by its line; "
         "the corners of the line, which touch no water, go to the unit",
         {"1111111111",
          "11......11",
          "11......11",
          "11......11",
          "11......11",
          "11......11",
          "11......11",
          "1111111111"},
         {"1111111111",
          "111####111",
          "11#....#11",
          "11#....#11",
          "11#....#11",
          "11#....#11",
          "111####111",
          "1111111111"}},
        {"a lake whose inside (4 pixels) is a speck goes to the unit, its line with it",
         {"11111111",
          "11....11",
          "11....11",
          "11....11",
          "11....11",
          "11111111"},
         {"11111111",
          "11111111",
          "11111111",
          "11111111",
          "11111111",
          "11111111"}},
        {"where two units meet, the line is the left or upper one's",
         {"1122",
          "1122",
          "3333"},
         {"1#22",
          "####",
          "3333"}},
        {"at the sea, the line is the sea's, also at the picture's edge",
         {"..11",
          "..11",
          "...."},
         {".#11",
          ".#11",
          "..##"}},
    };
    for (const Case& c : cases) {
        LabelRaster r = rasterOf(c.in);
        // The 4 is the speck size: a lake whose inside has 4 pixels is absorbed with its line,
        // while one of 16 keeps its ring.
        map::unitmap::settleBorders(r, 4);
        EXPECT_EQ(picture(r), c.want) << c.name;
    }
}

// Each label keeps its largest connected piece. A background gap enclosed by unit 1 at column 1 of
// row 1 becomes 1, and the single pixel of 1 in the last row, apart from its main piece, becomes
// background. Unit 2 is one pixel but is its only piece, so it stays.
TEST(KeepLargestPieces, IsletsAndGapsGoToWhatSurroundsThem) {
    LabelRaster r = rasterOf({"1111....",
                              "1.11..2.",
                              "1111....",
                              "........",
                              "..1....."});
    map::unitmap::keepLargestPieces(r);
    // The gap inside unit 1 is filled; unit 2 is one piece and stays; the islet of 1 goes to the sea.
    EXPECT_EQ(picture(r), (std::vector<std::string>{"1111....",
                                                    "1111..2.",
                                                    "1111....",
                                                    "........",
                                                    "........"}));
}

// Border pixels with no unit pixel beside them are cleared, while a border pixel touching a unit
// is kept.
TEST(PeelLooseBorders, LinesThatBoundNothingGoBackToTheSea) {
    LabelRaster r = rasterOf({"11....",
                              "11....",
                              "......"});
    for (int x = 3; x <= 4; ++x)
        r.setBorder(x, 1, true); // a stray line in the sea
    // Column 2 of row 0 sits right of unit 1's pixel, so it bounds the unit and must survive.
    r.setBorder(2, 0, true);     // the unit's own line
    map::unitmap::peelLooseBorders(r);
    EXPECT_EQ(picture(r), (std::vector<std::string>{"11#...",
                                                    "11....",
                                                    "......"}));
}
// clang-format on

} // namespace
