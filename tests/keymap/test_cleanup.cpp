// The clean-up of filled outlines into a key map, on small hand-drawn rasters
// (Rasters.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keymap/Cleanup.h"
#include "keymap/LabelRaster.h"
#include "tests/keymap/Rasters.h"

using keymap::LabelRaster;

namespace {

using rasters::picture;
using rasters::rasterOf;

// The name labels a failing case. in and want use the Rasters.h notation. want is written as
// picture() prints, so any lettered border mark comes back as '#'.
struct Case {
    const char* name;
    std::vector<std::string> in, want;
};

// Runs `step` on each case's raster and compares what it leaves with the case's picture.
template <std::size_t N, typename Step> void expectEach(const Case (&cases)[N], Step step) {
    for (const Case& c : cases) {
        // A fresh raster for each case keeps one step's changes from reaching the next case.
        LabelRaster r = rasterOf(c.in);
        step(r);
        EXPECT_EQ(picture(r), c.want) << c.name;
    }
}

// A sliver one pixel wide inside unit 1.
const std::vector<std::string> kSliver{"1111111", "1112111", "1112111", "1112111", "1111111"};

// clang-format off
// Where nothing is cut off, the borders settle as they are drawn.
const Case kTwoUnitsMeet{"where two units meet, the line is the left or upper one's",
                         {"1122",
                          "1122",
                          "3333"},
                         {"1#22",
                          "####",
                          "3333"}};
// The line lies on the background pixels beside the unit. Along the bottom row, the last of the
// picture, the line sits on that edge row.
const Case kAtTheSea{"at the sea, the line is the sea's, also at the picture's edge",
                     {"..11",
                      "..11",
                      "...."},
                     {".#11",
                      ".#11",
                      "..##"}};

// The 4 passed to the step is the speck size the case texts count in. Water whose inside, after
// its ring of line, is at most 4 pixels goes to its unit: 4x4 water leaves 2x2 = 4 and goes. 6x6
// water leaves 4x4 = 16 and stays. The sliver goes to unit 1 because drawing the lines would cover
// it whole, as the DrawBorders case shows.
TEST(SettleBorders, SliversAndSpecksGoToTheirNeighbourLakesStay) {
    const Case cases[] = {
        {"a sliver one pixel wide the lines would swallow goes to the unit around it",
         kSliver,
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
        kTwoUnitsMeet,
        kAtTheSea,
    };
    expectEach(cases, [](LabelRaster& r) { keymap::settleBorders(r, 4); });
}

// Each label keeps its largest piece, and its other pieces go to what surrounds them most.
// Background pieces of at most 4 pixels are filled, and one of 5 stays. Labels are handled one
// after another, so a piece's fate depends on the changes made earlier in the pass.
TEST(KeepLargestPieces, IsletsAndSpecksGoToWhatSurroundsThemLakesStay) {
    const Case cases[] = {
        {"the gap inside 1 is filled; 2 is one piece and stays; the islet of 1 goes to the sea",
         {"1111....",
          "1.11..2.",
          "1111....",
          "........",
          "..1....."},
         {"1111....",
          "1111..2.",
          "1111....",
          "........",
          "........"}},
        {"each label in turn sees the pieces as they are then: the islet of 1 between the sea "
         "and the lagoon goes to the sea first, so by the background's turn the lagoon is open "
         "to the sea and stays water",
         {"........",
          "22221222",
          "222...22",
          "222...22",
          "22222222",
          "11111111"},
         {"........",
          "2222.222",
          "222...22",
          "222...22",
          "22222222",
          "11111111"}},
        {"a gap of as many pixels as a speck (4) goes to the unit around it",
         {"111111",
          "11..11",
          "11..11",
          "111111"},
         {"111111",
          "111111",
          "111111",
          "111111"}},
        {"a gap of one pixel more than a speck is a lake and stays, whatever its shape",
         {"1111111",
          "11...11",
          "111..11",
          "1111111"},
         {"1111111",
          "11...11",
          "111..11",
          "1111111"}},
        {"a lake between two units stays; a speck between them goes to the one that "
         "surrounds it most",
         {"11111222",
          "1...1222",
          "1...2222",
          "11122.22",
          "11122222"},
         {"11111222",
          "1...1222",
          "1...2222",
          "11122222",
          "11122222"}},
    };
    expectEach(cases, [](LabelRaster& r) { keymap::keepLargestPieces(r, 4); });
}

// Borders are redrawn from the labels alone. Old marks count for nothing, so the mark over unit 1
// goes. The '#' over background in the second row comes back only because that sea pixel lies
// beside the unit.
TEST(DrawBorders, OnePixelOfEveryPairThatDiffersTheSeasOrTheLeftOrUpperOne) {
    const Case cases[] = {
        kTwoUnitsMeet,
        kAtTheSea,
        {"the lines are drawn anew: a mark where nothing differs goes, the sea's stays",
         {"1a11",
          "11#1"},
         {"1111",
          "11#1"}},
        {"a sliver one pixel wide goes under the lines whole",
         kSliver,
         {"111#111",
          "11##111",
          "11##111",
          "11##111",
          "1111111"}},
    };
    expectEach(cases, [](LabelRaster& r) { keymap::drawBorders(r); });
}

// The cut-off piece of 1 (4 pixels) is smaller than the one to its right (6 pixels), so it becomes
// border. Background touching the picture's edge counts as sea and is kept, and 5 pixels of water
// are more than a speck. The lake case still prints '#' because the 'a' mark was already border.
TEST(CloseFragments, CutOffPiecesAndSpecksBecomeBorder) {
    const Case cases[] = {
        {"a unit's piece cut off from its largest",
         {"11a111",
          "11a111"},
         {"###111",
          "###111"}},
        {"a speck of background inside the lines",
         {"11111",
          "1a.a1",
          "11111"},
         {"11111",
          "1###1",
          "11111"}},
        {"a speck at the picture's edge is sea",
         {"1a.a1",
          "11111"},
         {"1#.#1",
          "11111"}},
        {"a lake larger than a speck stays",
         {"11111111",
          "1a.....1",
          "11111111"},
         {"11111111",
          "1#.....1",
          "11111111"}},
    };
    expectEach(cases, [](LabelRaster& r) { keymap::closeFragments(r, 4); });
}

// The cases fit 16 times the product of the two factors, floored at 16: 2x2 gives 64, 1.5x2 gives
// 48, and 0.5x0.5 would give 4 but stays at 16.
TEST(SpeckAt, GrowsWithTheMapsAreaNeverBelowTheBuiltInOne) {
    EXPECT_EQ(keymap::speckAt(1, 1), 16);
    EXPECT_EQ(keymap::speckAt(0.5, 0.5), 16);
    EXPECT_EQ(keymap::speckAt(2, 2), 64);
    EXPECT_EQ(keymap::speckAt(1.5, 2), 48);
}

TEST(PeelLooseBorders, LinesThatBoundNothingGoBackToTheSea) {
    LabelRaster r = rasterOf({"11....",
                              "11....",
                              "......"});
    for (int x = 3; x <= 4; ++x)
        r.setBorder(x, 1); // a stray line in the sea
    r.setBorder(2, 0);     // the unit's own line
    // Only line pixels touching a unit stay: (2,0) borders the 1 at (1,0). The stray pixels at x 3
    // and 4 touch only background and go back to it. The unit needs no complete ring for its own
    // pixel to stay.
    keymap::peelLooseBorders(r);
    EXPECT_EQ(picture(r), (std::vector<std::string>{"11#...",
                                                    "11....",
                                                    "......"}));
}
// clang-format on

} // namespace
