// Flood fills bounded by a colour: the one-off fill and the cached region filler
// must paint exactly the same pixels.
#include "platform/FloodFill.h"

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>
#include <vector>

using platform::BrushStyle;
using platform::floodFill;
using platform::onHatch;
using platform::RegionFiller;

namespace {

// The only wall colour given to every fill; any other colour, kHatchLine and kOther included, is
// paintable ground.
const QRgb kBorder = qRgb(202, 232, 255);
const QRgb kPaint = qRgb(255, 0, 0);
const QRgb kOther = qRgb(0, 0, 7);
// Stands for a line left by an earlier hatched fill; rowsOf maps it back to 'h'.
const QRgb kHatchLine = qRgb(255, 255, 255);

// '#' border, '.' black, 'o' another colour, 'h' an earlier hatch line.
QImage picture(const std::vector<std::string>& rows) {
    // Width comes from the first row, so every row must be as long, as the indexing below assumes.
    QImage img(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            img.setPixel(x, y,
                         c == '#'   ? kBorder
                         : c == 'o' ? kOther
                         : c == 'h' ? kHatchLine
                                    : qRgb(0, 0, 0));
        }
    return img;
}

// The picture as rows again, with 'X' for every pixel holding `painted`.
std::vector<std::string> rowsOf(const QImage& img, QRgb painted) {
    // Pixels holding `painted` are checked first, so kOther pixels read as 'X' when kOther is the
    // painted colour, as in the test at 505.
    std::vector<std::string> rows;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            row += c == painted ? 'X' : c == kBorder ? '#' : c == kOther ? 'o' : c == kHatchLine ? 'h' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Lets each parametrised test run the same steps against both fillers.
enum class Filler { OneOff, Cached };

void fillWith(Filler f, QImage& img, QPoint seed, QRgb colour, BrushStyle style) {
    if (f == Filler::OneOff) {
        floodFill(img, seed, kBorder, colour, style);
    } else {
        // A fresh filler is built from the picture being filled, so its regions are those of that
        // picture as it stands.
        RegionFiller filler(img, kBorder);
        filler.fill(img, seed, colour, style);
    }
}

struct SolidCase {
    const char* name;
    std::vector<std::string> before;
    QPoint seed;
    std::vector<std::string> after;
};

// The fill joins pixels only side by side: a wall touching only at corners, as in the diagonal
// case, still bounds, while one black pixel beside the wall lets the fill through.
const std::vector<SolidCase> kSolidCases = {
    {"enclosed box stays inside",
     {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"},
     {2, 2},
     {"......", ".####.", ".#XX#.", ".#XX#.", ".####.", "......"}},
    {"outside the box goes around it",
     {"......", ".####.", ".#..#.", ".####.", "......"},
     {0, 0},
     {"XXXXXX", "X####X", "X#..#X", "X####X", "XXXXXX"}},
    {"diagonal gap in a wall does not leak",
     {"...#", "..#.", ".#..", "#..."},
     {0, 0},
     {"XXX#", "XX#.", "X#..", "#..."}},
    {"a gap of one side-by-side pixel leaks",
     {"..#..", "..#..", ".....", "..#.."},
     {0, 0},
     {"XX#XX", "XX#XX", "XXXXX", "XX#XX"}},
    {"other colours and hatch lines are no wall",
     {"######", "#oho.#", "#hoh.#", "#..oh#", "######"},
     {1, 1},
     {"######", "#XXXX#", "#XXXX#", "#XXXX#", "######"}},
    {"region reaching the picture edges", {"..#", "..#", "###"}, {1, 1}, {"XX#", "XX#", "###"}},
    {"seed on the border paints nothing", {"....", ".##.", "...."}, {1, 1}, {"....", ".##.", "...."}},
    {"seed left of the picture paints nothing", {"...", "..."}, {-1, 0}, {"...", "..."}},
    {"seed below the picture paints nothing", {"...", "..."}, {0, 2}, {"...", "..."}},
    {"seed right of the picture paints nothing", {"...", "..."}, {3, 1}, {"...", "..."}},
};

// Parametrised over the two fillers, so each TEST_P below runs once per filler.
class SolidFill : public ::testing::TestWithParam<Filler> {};

TEST_P(SolidFill, PaintsExactlyTheRegionOfTheSeed) {
    for (const SolidCase& c : kSolidCases) {
        SCOPED_TRACE(c.name);
        QImage img = picture(c.before);
        fillWith(GetParam(), img, c.seed, kPaint, BrushStyle::Solid);
        EXPECT_EQ(rowsOf(img, kPaint), c.after);
    }
}

// kBorder & RGB_MASK drops the alpha byte, and the fill must still stop at the wall, so the border
// match cannot depend on alpha.
TEST_P(SolidFill, BorderWithoutAlphaByteStillBounds) {
    QImage img = picture({"..#..", "..#.."});
    if (GetParam() == Filler::OneOff) {
        floodFill(img, {0, 0}, kBorder & RGB_MASK, kPaint, BrushStyle::Solid);
    } else {
        RegionFiller filler(img, kBorder & RGB_MASK);
        filler.fill(img, {0, 0}, kPaint, BrushStyle::Solid);
    }
    EXPECT_EQ(rowsOf(img, kPaint), (std::vector<std::string>{"XX#..", "XX#.."}));
}

// A box whose inside starts at an odd offset, so that hatch alignment to the
// picture origin (not to the box) shows.
QImage hatchFixture() {
    // The border runs over x 3..36 and y 5..27, so the inside starts at x 4, y 6.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    for (int x = 3; x <= 36; ++x)
        img.setPixel(x, 5, kBorder), img.setPixel(x, 27, kBorder);
    for (int y = 5; y <= 27; ++y)
        img.setPixel(3, y, kBorder), img.setPixel(36, y, kBorder);
    // Inside the box and not kBorder, so it is paintable like any other pixel.
    img.setPixel(10, 10, kOther); // a marker left by someone else
    return img;
}

// Strict bounds: the inside only, without the border lines.
bool inBox(int x, int y) {
    return x > 3 && x < 36 && y > 5 && y < 27;
}

TEST_P(SolidFill, HatchPaintsOnlyHatchPixelsAndLeavesTheRestUnchanged) {
    const QImage before = hatchFixture();
    QImage img = before;
    fillWith(GetParam(), img, {20, 15}, kPaint, BrushStyle::DiagCross);
    int painted = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Hatch pixels are picked by onHatch on picture coordinates, not on coordinates
            // relative to the box or the seed.
            if (inBox(x, y) && onHatch(x, y)) {
                EXPECT_EQ(img.pixel(x, y), kPaint);
                ++painted;
            } else {
                EXPECT_EQ(img.pixel(x, y), before.pixel(x, y));
            }
        }
    // Keeps the test from passing with a hatch that paints almost nothing.
    EXPECT_GT(painted, 100);
}

TEST_P(SolidFill, SecondHatchCoversExactlyTheFirstAndSolidCoversAll) {
    QImage img = hatchFixture();
    fillWith(GetParam(), img, {20, 15}, kPaint, BrushStyle::DiagCross);
    QImage second = img;
    // A second hatch from another seed in the same region must hit exactly the pixels of the
    // first, since hatch placement depends only on picture coordinates.
    fillWith(GetParam(), second, {5, 25}, kHatchLine, BrushStyle::DiagCross);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool wasHatched = img.pixel(x, y) == kPaint;
            EXPECT_EQ(second.pixel(x, y) == kHatchLine, wasHatched) << x << "," << y;
            // No kPaint survives, so the second hatch reached every pixel of the first.
            EXPECT_NE(second.pixel(x, y), kPaint) << x << "," << y;
        }
    // The hatch lines of both fills and the marker are no wall to a solid fill.
    fillWith(GetParam(), second, {4, 6}, kOther, BrushStyle::Solid);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The solid fill must cover every inside pixel, hatched or not, marker included.
            if (inBox(x, y)) {
                EXPECT_EQ(second.pixel(x, y), kOther) << x << "," << y;
            }
        }
}

// The name generator gives readable suffixes instead of parameter indices.
INSTANTIATE_TEST_SUITE_P(Fillers, SolidFill, ::testing::Values(Filler::OneOff, Filler::Cached),
                         [](const auto& info) { return info.param == Filler::OneOff ? "OneOff" : "Cached"; });

// A 120 x 90 picture cut into irregular regions by random border lines, with
// scattered pixels of other colours inside the regions.
QImage randomRegions(std::mt19937& rng) {
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    // coin picks a direction and len a line length of 5 to 60 pixels.
    std::uniform_int_distribution<int> px(0, 119), py(0, 89), len(5, 60), coin(0, 3);
    for (int i = 0; i < 25; ++i) {
        int x = px(rng), y = py(rng);
        const int n = len(rng);
        // dy is forced to 1 when dx is 0, so a step is right, down or diagonally down-right and
        // never (0,0).
        const int dx = coin(rng) & 1, dy = (coin(rng) & 1) | (dx == 0);
        // The loop stops at the picture's right or bottom edge, so lines are clipped and not
        // wrapped.
        for (int k = 0; k < n && x < 120 && y < 90; ++k, x += dx, y += dy)
            img.setPixel(x, y, kBorder);
    }
    for (int i = 0; i < 300; ++i) {
        const int x = px(rng), y = py(rng);
        // Scattered colours never replace a wall pixel, so the walls stay intact.
        if (img.pixel(x, y) != kBorder) img.setPixel(x, y, kOther);
    }
    return img;
}

TEST(RegionFiller, MatchesTheOneOffFillForRandomSeeds) {
    // A fixed seed makes every round the same on each run.
    std::mt19937 rng(20240517);
    for (int round = 0; round < 3; ++round) {
        QImage oneOff = randomRegions(rng);
        QImage cached = oneOff;
        // One filler serves all 150 fills of a round; none of the colours is kBorder, so the walls
        // it took at construction still hold.
        RegionFiller filler(cached, kBorder);
        // Seeds range from -2 to 121 and -2 to 91, so some fall outside the 120 x 90 picture and
        // test the paint-nothing path.
        std::uniform_int_distribution<int> px(-2, 121), py(-2, 91), colour(0, 3);
        const QRgb colours[] = {kPaint, kHatchLine, kOther, qRgb(0, 0, 6)};
        for (int i = 0; i < 150; ++i) {
            const QPoint seed(px(rng), py(rng));
            const QRgb c = colours[colour(rng)];
            // Every third fill is hatched, mixing both styles over the same regions.
            const BrushStyle style = (i % 3 == 0) ? BrushStyle::DiagCross : BrushStyle::Solid;
            floodFill(oneOff, seed, kBorder, c, style);
            filler.fill(cached, seed, c, style);
            // The first mismatch ends the test, since later fills would differ anyway.
            ASSERT_EQ(oneOff, cached)
                << "round " << round << ", fill " << i << " at " << seed.x() << "," << seed.y();
        }
    }
}

TEST(RegionFiller, WorksOutEachRegionOnceWhateverTheSeedInside) {
    QImage img = picture({"...#...", "...#...", "...#...", "...#..."});
    RegionFiller filler(img, kBorder);
    filler.fill(img, {0, 0}, kPaint, BrushStyle::Solid);
    filler.fill(img, {2, 3}, kOther, BrushStyle::Solid);
    // The second seed lies in the same left region, so the region is reused and the count stays 1.
    EXPECT_EQ(filler.regionCount(), 1u);
    EXPECT_EQ(rowsOf(img, kOther), (std::vector<std::string>{"XXX#...", "XXX#...", "XXX#...", "XXX#..."}));
    filler.fill(img, {3, 1}, kPaint, BrushStyle::Solid); // border: nothing to work out
    EXPECT_EQ(filler.regionCount(), 1u);
    filler.fill(img, {6, 3}, kPaint, BrushStyle::Solid);
    // The right region is new, so the count rises to 2.
    EXPECT_EQ(filler.regionCount(), 2u);
}

TEST(RegionFiller, RegionsComeFromTheConstructionPicture) {
    // Nothing paints the border colour, so a later change of the target's
    // walls is not looked at: the regions are those of the construction picture.
    const QImage walls = picture({"..#..", "..#.."});
    RegionFiller filler(walls, kBorder);
    QImage target = picture({".....", "....."});
    // The target has no walls, yet the fill stops at column 2 because the walls come from the
    // picture the filler was built with.
    filler.fill(target, {0, 0}, kPaint, BrushStyle::Solid);
    EXPECT_EQ(rowsOf(target, kPaint), (std::vector<std::string>{"XX...", "XX..."}));
}

TEST(RegionFiller, TargetOfAnotherSizePaintsNothing) {
    RegionFiller filler(picture({"....", "...."}), kBorder);
    QImage smaller = picture({"..", ".."});
    const QImage before = smaller;
    // The target is 2 x 2 and the filler was built from 4 x 4, so it must leave the target
    // unchanged.
    filler.fill(smaller, {0, 0}, kPaint, BrushStyle::Solid);
    EXPECT_EQ(smaller, before);
}

} // namespace

namespace {

// The filler reports the box of the pixels it changed, so a repaint can be limited to it.
TEST(RegionFiller, ReportsTheBoxOfTheChangedPixels) {
    QImage img = picture({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"});
    RegionFiller filler(img, kBorder);
    // The box's inside is the 2 x 2 block at (2,2), so that is the changed box.
    EXPECT_EQ(filler.fill(img, {2, 2}, kPaint, BrushStyle::Solid), QRect(2, 2, 2, 2));
    // The same colour again changes nothing.
    EXPECT_TRUE(filler.fill(img, {2, 2}, kPaint, BrushStyle::Solid).isEmpty());
    // One pixel changed elsewhere: only that pixel is reported.
    img.setPixel(3, 3, kOther);
    // Only (3,3) differs from kPaint, so the refill reports that single pixel.
    EXPECT_EQ(filler.fill(img, {2, 2}, kPaint, BrushStyle::Solid), QRect(3, 3, 1, 1));
    // A hatched fill reports its whole region.
    EXPECT_EQ(filler.fill(img, {2, 2}, kOther, BrushStyle::DiagCross), QRect(2, 2, 2, 2));
    // A seed on the border reports nothing.
    EXPECT_TRUE(filler.fill(img, {1, 1}, kPaint, BrushStyle::Solid).isEmpty());
}

} // namespace
