// The pieces of a label raster and the label around a piece, on small
// hand-drawn rasters (Rasters.h).
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "keymap/Pieces.h"
#include "tests/keymap/Rasters.h"

using keymap::BorderNeighbours;
using rasters::rasterOf;

namespace {

// The fields of a Piece that the tests compare. Its runs are left out, so each expected list stays
// one short line per piece.
struct Want {
    std::uint8_t cell;
    long pixels;
    bool touchesEdge;
};

// Copies cell, pixels and touchesEdge in the list's own order, so a comparison also checks the
// order in which the pieces come.
std::vector<Want> summary(const keymap::PieceList& found) {
    std::vector<Want> out;
    for (const keymap::Piece& p : found)
        out.push_back({p.cell, p.pixels, p.touchesEdge});
    return out;
}

// Lives beside Want in this namespace so that gtest finds it and PrintTo by argument lookup; a
// failing EXPECT_EQ then prints each entry as "{cell 2, 5 px, edge}".
bool operator==(const Want& a, const Want& b) {
    return a.cell == b.cell && a.pixels == b.pixels && a.touchesEdge == b.touchesEdge;
}

void PrintTo(const Want& w, std::ostream* os) {
    *os << "{cell " << int(w.cell) << ", " << w.pixels << " px, " << (w.touchesEdge ? "edge" : "inside")
        << "}";
}

// The one piece that holds pixel (x, y).
const keymap::Piece& pieceAt(const keymap::PieceList& found, int x, int y) {
    // Looks through every run of every piece for one on row y whose half-open span [x0, x1) holds
    // x, and returns the first piece that has one.
    for (const keymap::Piece& p : found)
        for (const keymap::Run& r : p.runs)
            if (r.y == y && x >= r.x0 && x < r.x1) return p;
    // A pixel in no piece means a case names the wrong pixel; throwing fails that test instead of
    // handing back a reference to nothing.
    throw std::logic_error("no piece holds the pixel");
}

// A line pixel carries this bit with the label below it in the low bits: 'a' over unit 1 reads as
// kBorderOverSea | 1, and a bare '#' reads as the bit alone.
constexpr std::uint8_t kBorderOverSea = keymap::LabelRaster::kBorderBit;

// clang-format off
const std::vector<std::string> kSeaAndTwoUnits{"11..22",
                                               "1a..b2",
                                               "11..22"};

// The line pieces come last because their first pixels lie on row 1, after the first pixels of 1,
// the sea and 2 on row 0.
TEST(Pieces, AListCanHoldOneCellsOrTheOnesOffTheLines) {
    const keymap::RowRuns rows(rasterOf(kSeaAndTwoUnits));
    EXPECT_EQ(summary(rows.piecesOf(2)), (std::vector<Want>{{2, 5, true}}));
    EXPECT_EQ(summary(rows.piecesOffTheLines()), (std::vector<Want>{{1, 5, true}, {0, 6, true}, {2, 5, true}}));
    EXPECT_EQ(summary(rows.pieces()), (std::vector<Want>{{1, 5, true},
                                                        {0, 6, true},
                                                        {2, 5, true},
                                                        {std::uint8_t(kBorderOverSea | 1), 1, false},
                                                        {std::uint8_t(kBorderOverSea | 2), 1, false}}));
}

TEST(Pieces, RowsReadAgainAfterAChangeGiveWhatAFreshListGives) {
    keymap::LabelRaster r = rasterOf(kSeaAndTwoUnits);
    keymap::RowRuns rows(r);
    // The sea of the middle row becomes unit 1: a piece of its own behind the line
    // over 1, and the sea falls in two.
    r.setLabel(2, 1, 1);
    r.setLabel(3, 1, 1);
    // Only row 1 changed, so only row 1 is read again; the result must match a full count by
    // keymap::pieces.
    rows.reread(r, 1);
    EXPECT_EQ(summary(rows.pieces()), summary(keymap::pieces(r)));
    // The new 1s at (2, 1) and (3, 1) have line 'a' to their left, line 'b' to their right and sea
    // above and below, so they form a piece of 2 away from the edge. The sea splits into 2 pixels
    // on row 0 and 2 on row 2.
    EXPECT_EQ(summary(rows.pieces()), (std::vector<Want>{{1, 5, true},
                                                        {0, 2, true},
                                                        {2, 5, true},
                                                        {std::uint8_t(kBorderOverSea | 1), 1, false},
                                                        {1, 2, false},
                                                        {std::uint8_t(kBorderOverSea | 2), 1, false},
                                                        {0, 2, true}}));
}

// The lone '.' at (2, 1) has 2, '#', 2 and 3 on its four sides, so it is a sea piece that does not
// touch the edge.
TEST(Pieces, FourConnectedRunsOfEqualCellsInTheOrderOfTheirFirstPixels) {
    const auto found = keymap::pieces(rasterOf({"1122",
                                                "1#.2",
                                                "3332"}));
    EXPECT_EQ(summary(found), (std::vector<Want>{{1, 3, true},
                                                 {2, 4, true},
                                                 {kBorderOverSea, 1, false},
                                                 {0, 1, false},
                                                 {3, 3, true}}));
}

// The two columns of 1 meet only on the bottom row, yet they count as one piece of 7 pixels. The
// diagonal 1s stay two pieces.
TEST(Pieces, ArmsThatMeetFurtherDownAreOnePieceAndCornersDoNotJoin) {
    EXPECT_EQ(summary(keymap::pieces(rasterOf({"1.1",
                                               "1.1",
                                               "111"}))),
              (std::vector<Want>{{1, 7, true}, {0, 2, true}}));
    EXPECT_EQ(summary(keymap::pieces(rasterOf({"1..",
                                               ".1.",
                                               "..."}))),
              (std::vector<Want>{{1, 1, true}, {0, 7, true}, {1, 1, false}}));
}

// Three small rasters, each asked about one of its pieces in more than one way.
const std::vector<std::string> kThreeUnits{"1112",
                                           "1332",
                                           "1222"};
const std::vector<std::string> kLinesOverTwo{"bbbb",
                                             "b33b",
                                             "1111"};
const std::vector<std::string> kLinesOverThree{"1c33c1",
                                               "1c33c1",
                                               "222222"};

struct NeighbourCase {
    const char* name;
    const std::vector<std::string>& raster;
    int x, y; // a pixel of the piece, which leaves out its own label
    // Skip ignores line pixels; CountLabelBelow counts them as the label they cover.
    BorderNeighbours borders;
    int want;
};

// In the last case the 3s see c, c, c, c and 2, 2. Past the c lines lie four 1s against two 2s, so
// the answer is 1.
TEST(CommonestNeighbour, TheLabelMostNeighboursOfThePieceCarry) {
    const std::vector<std::string> sea{"...",
                                       ".1.",
                                       "..."};
    const NeighbourCase cases[] = {
        {"3 meets 1 and 2 three times each: the lower label", kThreeUnits, 1, 1, BorderNeighbours::Skip, 1},
        {"2, one piece over three rows, meets 3 three times and 1 twice", kThreeUnits, 3, 0,
         BorderNeighbours::Skip, 3},
        {"nothing but the sea gives the sea", sea, 1, 1, BorderNeighbours::Skip, 0},
        {"the lines over 2 do not count", kLinesOverTwo, 1, 1, BorderNeighbours::Skip, 1},
        {"asked to, the lines over 2 count as 2", kLinesOverTwo, 1, 1, BorderNeighbours::CountLabelBelow, 2},
        {"the lines over 3 itself stop the look", kLinesOverThree, 2, 0, BorderNeighbours::Skip, 2},
        {"asked to, the look goes past the lines over 3 itself to the 1 beyond", kLinesOverThree, 2, 0,
         BorderNeighbours::CountLabelBelow, 1},
    };
    for (const NeighbourCase& c : cases) {
        const auto r = rasterOf(c.raster);
        const auto found = keymap::pieces(r);
        // The pixel's own label is passed as the one to leave out, so a piece never counts itself.
        EXPECT_EQ(keymap::commonestNeighbour(r, pieceAt(found, c.x, c.y), r.label(c.x, c.y), c.borders), c.want)
            << c.name;
    }
}
// clang-format on

} // namespace
